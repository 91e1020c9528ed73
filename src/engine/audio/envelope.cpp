/*
 * Computes envelope levels and multiplies signals by them. Adsr evaluates its curve for each
 * sample, while ExpEnvelope's Apply steps a running level instead of calling At.
 */
#include "engine/audio/envelope.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float Adsr::At(float t, float gate_seconds) const {
  // Level while the note is held. The strict comparisons skip a zero-length attack or decay, so
  // neither divides by zero.
  auto held = [this](float u) {
    if (u < 0.0f) return 0.0f;
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1.0f - (1.0f - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < gate_seconds) return held(t);
  if (release <= 0.0f) return 0.0f;
  // A gate that closes early releases from a partial level: attack 0.1 and gate 0.05 give 0.5,
  // which a 0.2 release brings to 0.25 at t = 0.15.
  const float from = held(gate_seconds);
  return std::max(0.0f, from * (1.0f - (t - gate_seconds) / release));
}

void Adsr::Apply(Signal& signal, float gate_seconds) const {
  for (size_t i = 0; i < signal.size(); ++i) {
    signal[i] *= At(SamplesToSeconds(static_cast<int>(i)), gate_seconds);
  }
}

float ExpEnvelope::At(float t) const {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  if (decay_seconds <= 0.0f) return t == attack ? 1.0f : 0.0f;
  return std::exp(-(t - attack) / decay_seconds);
}

void ExpEnvelope::Apply(Signal& signal) const {
  const size_t attack_samples = std::min<size_t>(SecondsToSamples(attack), signal.size());
  for (size_t i = 0; i < attack_samples; ++i) {
    signal[i] *= static_cast<float>(i) / attack_samples;
  }
  // A constant per-sample ratio gives the same curve as exp() without calling it each sample.
  const double ratio = decay_seconds <= 0.0f
                           ? 0.0
                           : std::exp(-1.0 / (static_cast<double>(decay_seconds) * kSampleRate));
  // The first sample after the attack gets full level, even with a zero ratio. Double limits the
  // rounding error that repeated multiplication builds up.
  double level = 1.0;
  for (size_t i = attack_samples; i < signal.size(); ++i) {
    signal[i] *= static_cast<float>(level);
    level *= ratio;
  }
}

}  // namespace engine
