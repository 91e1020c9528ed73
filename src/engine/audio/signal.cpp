/*
 * Converts between seconds and sample counts, and does the basic in-place arithmetic on signals.
 */
#include "engine/audio/signal.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int SecondsToSamples(float seconds) {
  // Rounds to the nearest sample, so 0.5 s gives 22050; zero and negative times give 0.
  return seconds <= 0.0f ? 0 : static_cast<int>(std::lround(seconds * kSampleRate));
}

float SamplesToSeconds(int samples) {
  return static_cast<float>(samples) / kSampleRate;
}

Signal Silence(float seconds) {
  return Signal(SecondsToSamples(seconds), 0.0f);
}

void MixInto(Signal& target, const Signal& source, float gain, float at_seconds) {
  const size_t offset = SecondsToSamples(at_seconds);
  // The target only ever grows: 100 samples mixed in at 1 s need a length of at least 44100 + 100
  // = 44200.
  if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void Scale(Signal& signal, float gain) {
  for (float& s : signal) s *= gain;
}

void Multiply(Signal& signal, const Signal& by) {
  const size_t n = std::min(signal.size(), by.size());
  for (size_t i = 0; i < n; ++i) signal[i] *= by[i];
  // Past the end of `by` there is nothing to multiply with: that part falls silent.
  std::fill(signal.begin() + n, signal.end(), 0.0f);
}

}  // namespace engine
