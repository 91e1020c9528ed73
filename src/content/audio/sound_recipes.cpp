/*
 * Builds the shared raw sounds, from tones and filtered noise to clangs and crackles, that the
 * sound families layer into clips. Each recipe returns a plain signal, and its random choices come
 * from the seed it is given, so the same arguments give the same sound. Levels are left loose
 * while layering: Finish sets the final loudness, and AddFinished wraps a recipe so that the
 * library gets a maker which runs it and then finishes the result.
 */
#include "content/audio/sound_recipes.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/dynamics.hpp"
#include "engine/audio/envelope.hpp"
#include "engine/audio/filter.hpp"
#include "engine/audio/oscillator.hpp"

namespace content {
namespace {

// Real struck bars and plates have partials near these ratios; they make a clang, not a chord.
constexpr float kMetalRatios[] = {1.0f, 2.32f, 4.25f, 6.63f, 9.38f};
// Paired by index with kMetalRatios. Clang loops over the ratios, so this array must be at least
// as long.
constexpr float kMetalGains[] = {1.0f, 0.7f, 0.45f, 0.3f, 0.18f};
constexpr float kClickSeconds = 0.004f;
constexpr float kAudibleDecays = 6.9f;  // e^-6.9 ≈ 1/1000, 60 dB down

}  // namespace

// Maps noise in -1..1 onto low..high: a draw of 0 with limits 0.2 and 1 gives 0.6. Each call
// advances rng, so an extra draw changes all later ones from that generator.
float Uniform(engine::Noise& rng, float low, float high) {
  return low + (high - low) * 0.5f * (rng.Next() + 1.0f);
}

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz.
float MidiToHz(float midi) {
  return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

Signal Thump(const PitchSweep& pitch, float decay_seconds, float seconds) {
  Signal s = engine::Tone(engine::Waveform::kSine, pitch, seconds);
  engine::ExpEnvelope{0.001f, decay_seconds}.Apply(s);
  return s;
}

Signal Burst(const NoiseBurst& burst) {
  Signal s = engine::WhiteNoise(burst.seconds, burst.seed);
  engine::LowPass(s, burst.high_cut_hz);
  engine::LowPass(s, burst.high_cut_hz);  // twice: a steeper roll-off
  engine::HighPass(s, burst.low_cut_hz);
  engine::ExpEnvelope{0.001f, burst.decay_seconds}.Apply(s);
  return s;
}

// The result can be shorter than seconds: a decay of 0.03 s ends it at 0.207 s even when 0.3 s is
// asked for. A nonzero detune_hz adds a second sine, and the pair beats that many times a second.
Signal Partial(float hz, float decay_seconds, float seconds, float detune_hz) {
  // Past 60 dB down nothing is heard: stop there rather than synthesise silence.
  const float audible = std::min(seconds, kAudibleDecays * decay_seconds);
  Signal s = engine::Tone(engine::Waveform::kSine, PitchSweep::Constant(hz), audible);
  if (detune_hz != 0.0f) {
    engine::MixInto(
        s, engine::Tone(engine::Waveform::kSine, PitchSweep::Constant(hz + detune_hz), audible));
    // Two sines can add up to 2, so halving keeps the pair at the level of one.
    engine::Scale(s, 0.5f);
  }
  engine::ExpEnvelope{0.0005f, decay_seconds}.Apply(s);
  engine::FadeEdges(s, 0.0f, 0.005f);  // the cut-off tail must not click, however faint
  return s;
}

Signal Clang(float base_hz, float decay_seconds, float seconds, std::uint32_t seed) {
  engine::Noise rng(seed);
  Signal out = engine::Silence(seconds);
  for (size_t i = 0; i < std::size(kMetalRatios); ++i) {
    const float hz = base_hz * kMetalRatios[i] * Uniform(rng, 0.985f, 1.015f);
    // Higher partials die sooner: the fifth decays 3.4 times as fast as the first.
    const float decay = decay_seconds / (1.0f + 0.6f * static_cast<float>(i));
    engine::MixInto(out, Partial(hz, decay, seconds, Uniform(rng, 1.5f, 4.0f)), kMetalGains[i]);
  }
  // The strike itself: a bright tick before the ringing.
  engine::MixInto(out, Burst({0.03f, 0.004f, 2000.0f, 12000.0f, seed + 1}), 0.6f);
  return out;
}

Signal Crackles(const Crackle& crackle) {
  engine::Noise rng(crackle.seed);
  Signal out = engine::Silence(crackle.seconds);
  const int clicks = std::max(1, static_cast<int>(crackle.per_second * crackle.seconds));
  const int click_samples = engine::SecondsToSamples(kClickSeconds);
  // Without room for one click the range of starts below would be empty or negative, so a very
  // short clip stays silent.
  if (static_cast<int>(out.size()) <= click_samples) return out;
  for (int c = 0; c < clicks; ++c) {
    // Even the latest start leaves a full click before the end, so the writes below stay inside
    // out.
    const int start = static_cast<int>(Uniform(rng, 0.0f, 1.0f) * (out.size() - click_samples));
    const float gain = Uniform(rng, 0.2f, 1.0f);
    for (int i = 0; i < click_samples; ++i) {
      out[start + i] += gain * rng.Next() * (1.0f - static_cast<float>(i) / click_samples);
    }
  }
  engine::BandPassFilter(out, crackle.centre_hz, crackle.q);
  return out;
}

Signal Whoosh(const PitchSweep& centre, float q, float seconds, std::uint32_t seed) {
  Signal s = engine::WhiteNoise(seconds, seed);
  engine::BandPassSweep(s, centre, q);
  return s;
}

engine::AudioClip Finish(std::string name, Signal signal, float peak, float drive) {
  // Levelling first makes drive act alike on loud and quiet recipes. Clipping changes the peak, so
  // it is set again afterwards.
  engine::Normalize(signal, 1.0f);
  engine::SoftClip(signal, drive);
  engine::Normalize(signal, peak);
  engine::FadeEdges(signal, 0.001f, 0.01f);
  return engine::AudioClip::FromMono(std::move(name), signal);
}

void AddFinished(engine::ClipLibrary& library, std::string name, std::function<Signal()> make, float peak,
                 float drive) {
  library.Add(std::move(name), [make = std::move(make), peak, drive](std::string clip_name) {
    return Finish(std::move(clip_name), make(), peak, drive);
  });
}

}  // namespace content
