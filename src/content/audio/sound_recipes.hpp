#pragma once
// The building blocks most of the game's sounds are made from: a pitched body, a noise burst,
// ringing partials and scattered crackles, plus the one finishing step every clip goes through.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/audio/noise.hpp"
#include "engine/audio/pitch_sweep.hpp"
#include "engine/audio/signal.hpp"

namespace content {

using engine::PitchSweep;
using engine::Signal;

float Uniform(engine::Noise& rng, float low, float high);
// Equal temperament, A4 = MIDI 69 = 440 Hz.
float MidiToHz(float midi);

// A sine that drops in pitch and dies away: the body of every hit, kick and boom.
Signal Thump(const PitchSweep& pitch, float decay_seconds, float seconds);

// White noise kept between `low_cut_hz` and `high_cut_hz`, dying away by `decay_seconds`.
struct NoiseBurst {
  float seconds = 0.2f;
  float decay_seconds = 0.05f;
  float low_cut_hz = 100.0f;
  float high_cut_hz = 8000.0f;
  std::uint32_t seed = 1;
};
Signal Burst(const NoiseBurst& burst);

// One sine partial of a struck object; `detune` adds a second partial that beats against it.
// It lasts `seconds` or until it has died away, whichever is sooner.
Signal Partial(float hz, float decay_seconds, float seconds, float detune_hz = 0.0f);

// Struck metal: inharmonic partials at `base_hz` × ratio, higher ones dying faster.
Signal Clang(float base_hz, float decay_seconds, float seconds, std::uint32_t seed);

// Short random clicks, `per_second` of them on average, through a band around `centre_hz`.
struct Crackle {
  float seconds = 1.0f;
  float per_second = 40.0f;
  float centre_hz = 3000.0f;
  float q = 1.5f;
  std::uint32_t seed = 1;
};
Signal Crackles(const Crackle& crackle);

// Noise through a band pass whose centre moves: air rushing past.
Signal Whoosh(const PitchSweep& centre, float q, float seconds, std::uint32_t seed);

// Makes a clip: gentle saturation, peak at `peak`, click-free edges.
engine::AudioClip Finish(std::string name, Signal signal, float peak = 0.85f, float drive = 1.2f);
// Registers a clip that `make` synthesises on its first use, finished as above.
void AddFinished(engine::ClipLibrary& library, std::string name, std::function<Signal()> make,
                 float peak = 0.85f, float drive = 1.2f);

}  // namespace content
