/*
 * Builds a cry in two stages: a sawtooth with drifting pitch and fluttering level, plus breath
 * noise, forms the source, and three band-passes in parallel then shape it into a vowel. Pitch and
 * formants both move over the line's length, and one envelope closes the result.
 */
#include "content/audio/voice.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/envelope.hpp"
#include "engine/audio/filter.hpp"
#include "engine/audio/noise.hpp"
#include "engine/audio/oscillator.hpp"

namespace content {
namespace {

using engine::PitchSweep;
using engine::Signal;

// Formant widths: the first is broad and loud, the higher ones narrow and softer.
constexpr float kFormantQ[] = {5.0f, 8.0f, 12.0f};
constexpr float kFormantGain[] = {1.0f, 0.55f, 0.25f};
constexpr float kGrowlHz = 38.0f;
constexpr float kJitter = 0.015f;  // a steady pitch sounds like a synthesiser, not a throat

// Interpolates by ratio, so the glide sounds even to the ear; pitches must be above zero. Halfway
// from 160 to 190 Hz gives about 174. A `peak_at` of 0 skips the first branch and its division.
float PitchAt(const VoiceLine& line, float t) {
  const float u = std::clamp(t / line.seconds, 0.0f, 1.0f);
  if (u < line.peak_at) {
    return line.start_hz * std::pow(line.peak_hz / line.start_hz, u / line.peak_at);
  }
  const float v = (u - line.peak_at) / std::max(1e-3f, 1.0f - line.peak_at);
  return line.peak_hz * std::pow(line.end_hz / line.peak_hz, v);
}

}  // namespace

Signal Voice(const VoiceLine& line) {
  const int n = engine::SecondsToSamples(line.seconds);
  Signal source(n);
  engine::Oscillator throat(engine::Waveform::kSaw);
  engine::Oscillator growl(engine::Waveform::kSine);
  engine::Noise rng(line.seed);
  engine::OnePoleLowPass wobble(8.0f);
  for (int i = 0; i < n; ++i) {
    const float t = engine::SamplesToSeconds(i);
    // Noise slowed to below about 8 Hz makes the pitch drift rather than hiss; the factor 6
    // restores level the filter takes away.
    const float jitter = 1.0f + kJitter * wobble.Process(rng.Next() * 6.0f);
    const float buzz = throat.Next(PitchAt(line, t) * jitter);
    // Swings between 1 and 1 - `roughness`: 0.3 dips the buzz to 0.7.
    const float flutter = 1.0f - line.roughness * 0.5f * (1.0f + growl.Next(kGrowlHz));
    source[i] = buzz * flutter + line.breath * rng.Next();
  }

  Signal out(n, 0.0f);
  const float from[] = {line.from.f1, line.from.f2, line.from.f3};
  const float to[] = {line.to.f1, line.to.f2, line.to.f3};
  for (int f = 0; f < 3; ++f) {
    Signal band = source;
    engine::BandPassSweep(band, {from[f], to[f], line.seconds}, kFormantQ[f]);
    engine::MixInto(out, band, kFormantGain[f]);
  }
  // Cries open fast and trail off.
  engine::Adsr{0.02f, 0.1f, 0.8f, line.seconds * 0.45f}.Apply(out, line.seconds * 0.55f);
  return out;
}

}  // namespace content
