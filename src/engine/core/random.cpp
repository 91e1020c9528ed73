/*
 * All draws share one Mersenne Twister with a fixed initial seed, so the order of calls decides
 * which values each caller gets.
 */
#include "engine/core/random.hpp"

namespace engine {

std::mt19937& Random::Engine() {
  static std::mt19937 engine(20261223u);
  return engine;
}

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max) {
  // The distribution includes both of its ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // Draw on the closed interval by scaling a [0, 1] value.
  return min + (max - min) * Value();
}

float Random::Value() {
  constexpr double kMax = static_cast<double>(std::mt19937::max());
  return static_cast<float>(static_cast<double>(Engine()()) / kMax);
}

}  // namespace engine
