/*
 * Measures and reshapes sample buffers in place. Normalize builds on Peak, and SoftClip runs each
 * sample through the SoftTanh curve.
 */
#include "engine/audio/dynamics.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Padé approximant of tanh, exact at 0 and reaching ±1 at ±3; within 2.5% in between, which is
// inaudible in a saturator and several times cheaper than std::tanh.
float SoftTanh(float x) {
  if (x >= 3.0f) return 1.0f;
  if (x <= -3.0f) return -1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

}  // namespace

float Peak(const Signal& signal) {
  float peak = 0.0f;
  for (float s : signal) peak = std::max(peak, std::fabs(s));
  return peak;
}

float Rms(const Signal& signal) {
  if (signal.empty()) return 0.0f;
  double sum = 0.0;
  // Summed in double so that small squares are not lost against a large total in long signals.
  for (float s : signal) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / signal.size()));
}

void Normalize(Signal& signal, float peak) {
  const float current = Peak(signal);
  // Near-silence would otherwise give a huge or infinite gain.
  if (current < 1e-9f) return;
  Scale(signal, peak / current);
}

void SoftClip(Signal& signal, float drive) {
  if (drive <= 0.0f) return;
  // Dividing by the curve's value at full scale keeps ±1 at ±1. A drive of 1 gives 28 / 36 =
  // 0.778, so norm is about 1.286.
  const float norm = 1.0f / SoftTanh(drive);
  for (float& s : signal) s = SoftTanh(s * drive) * norm;
}

void FadeEdges(Signal& signal, float fade_in_seconds, float fade_out_seconds) {
  const size_t n = signal.size();
  const size_t fade_in = std::min<size_t>(SecondsToSamples(fade_in_seconds), n);
  const size_t fade_out = std::min<size_t>(SecondsToSamples(fade_out_seconds), n);
  for (size_t i = 0; i < fade_in; ++i) signal[i] *= static_cast<float>(i) / fade_in;
  // Counts inward from the end, so the last sample gets gain 0. Where the two fades overlap, both
  // gains multiply.
  for (size_t i = 0; i < fade_out; ++i) signal[n - 1 - i] *= static_cast<float>(i) / fade_out;
}

}  // namespace engine
