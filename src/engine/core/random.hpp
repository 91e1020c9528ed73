#pragma once
// The one random source of the game, seedable for replays and tests.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(uint32_t seed);
  // Integers in [min, max): the upper end is excluded. max <= min returns min.
  static int Range(int min, int max);
  // Floats in [min, max]: both ends included.
  static float Range(float min, float max);
  // Uniform in [0, 1].
  static float Value();

 private:
  static std::mt19937& Engine();
};

}  // namespace engine
