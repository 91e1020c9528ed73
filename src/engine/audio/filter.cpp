/*
 * Computes filter coefficients from a frequency in hertz and runs whole signals through the
 * filters in place. Each free function builds a fresh filter, so its memory starts at silence and
 * nothing carries over between calls. The sweeps retune that one filter as they go and keep its
 * memory, so the output carries on from where it was.
 */
#include "engine/audio/filter.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFilterTwoPi = 6.2831853f;
// Above this the one-pole and biquad formulas stop behaving like filters.
constexpr float kMaxCutoff = 0.45f * kSampleRate;
constexpr float kMinCutoff = 1.0f;
// Recomputing coefficients of a swept filter every few samples is inaudible and much cheaper.
constexpr int kSweepUpdateSamples = 16;

// At 0 Hz the low pass would get a factor of 0 and its output would never move.
float ClampCutoff(float hz) {
  return std::clamp(hz, kMinCutoff, kMaxCutoff);
}

}  // namespace

void OnePoleLowPass::SetCutoff(float cutoff_hz) {
  // The share of the gap to the input closed per sample: about 0.13 at 1000 Hz.
  a_ = 1.0f - std::exp(-kFilterTwoPi * ClampCutoff(cutoff_hz) / kSampleRate);
}

void BandPass::Set(float centre_hz, float q) {
  const float w = kFilterTwoPi * ClampCutoff(centre_hz) / kSampleRate;
  const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
  const float a0 = 1.0f + alpha;
  // The middle feed-forward coefficient of this biquad is zero, so there is no b1_.
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2.0f * std::cos(w) / a0;
  a2_ = (1.0f - alpha) / a0;
}

void LowPass(Signal& signal, float cutoff_hz) {
  OnePoleLowPass f(cutoff_hz);
  for (float& s : signal) s = f.Process(s);
}

void HighPass(Signal& signal, float cutoff_hz) {
  OnePoleHighPass f(cutoff_hz);
  for (float& s : signal) s = f.Process(s);
}

void BandPassFilter(Signal& signal, float centre_hz, float q) {
  BandPass f(centre_hz, q);
  for (float& s : signal) s = f.Process(s);
}

void LowPassSweep(Signal& signal, const PitchSweep& cutoff) {
  OnePoleLowPass f(cutoff.At(0.0f));
  for (size_t i = 0; i < signal.size(); ++i) {
    if (i % kSweepUpdateSamples == 0) f.SetCutoff(cutoff.At(SamplesToSeconds(i)));
    signal[i] = f.Process(signal[i]);
  }
}

void BandPassSweep(Signal& signal, const PitchSweep& centre, float q) {
  BandPass f(centre.At(0.0f), q);
  for (size_t i = 0; i < signal.size(); ++i) {
    if (i % kSweepUpdateSamples == 0) f.Set(centre.At(SamplesToSeconds(i)), q);
    signal[i] = f.Process(signal[i]);
  }
}

}  // namespace engine
