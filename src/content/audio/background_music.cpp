// The looping background track. Every note is mixed into a ring the length of the loop, so
// tails of the last bar ring on into the first and the loop point cannot be heard.
#include <cmath>
#include <functional>
#include <future>
#include <map>
#include <string>

#include "content/audio/game_sounds.hpp"
#include "content/audio/sound_families.hpp"
#include "content/audio/sound_recipes.hpp"
#include "content/audio/tune.hpp"
#include "engine/audio/dynamics.hpp"
#include "engine/core/background_task.hpp"
#include "engine/audio/envelope.hpp"
#include "engine/audio/filter.hpp"
#include "engine/audio/oscillator.hpp"
#include "engine/audio/plucked_string.hpp"

namespace content {
namespace {

using engine::Oscillator;
using engine::Waveform;

constexpr int kLoopSamples = static_cast<int>(tune::kLoopSeconds * engine::kSampleRate);
static_assert(tune::kLoopSeconds * engine::kSampleRate == kLoopSamples,
              "the loop must be a whole number of samples");

constexpr int MelodyEighths() {
  int total = 0;
  for (const auto& note : tune::kMelody) total += note.eighths;
  return total;
}
static_assert(MelodyEighths() == tune::kEighths, "the melody must fill the loop exactly");

constexpr float kDroneSwellSeconds = 3.0f;  // two bars; divides the loop
constexpr float kHumanTiming = 0.006f;      // seconds of random play either side of the beat

// Stereo placement, -1 left to +1 right.
constexpr float kLutePan = -0.35f;
constexpr float kRecorderPan = 0.3f;

// Echo of the lute and recorder, a little longer on the right for width.
constexpr float kEchoLeftSeconds = 0.375f;
constexpr float kEchoRightSeconds = 0.5f;
constexpr float kEchoFeedback = 0.35f;
constexpr float kEchoWet = 0.22f;

int ToSample(float seconds) {
  return static_cast<int>(std::lround(seconds * engine::kSampleRate));
}

void MixLooped(Signal& loop, const Signal& note, float gain, int start) {
  const int n = static_cast<int>(loop.size());
  int at = ((start % n) + n) % n;
  for (float s : note) {
    loop[at] += s * gain;
    if (++at == n) at = 0;
  }
}

// A frequency nudged to a whole number of cycles per loop, so a held tone joins itself.
float LoopingFrequency(float hz) {
  const float cycles = std::round(hz * tune::kLoopSeconds);
  return cycles / tune::kLoopSeconds;
}

// A filter run twice round the ring: the second pass starts from the state the loop ends in.
void LoopLowPass(Signal& loop, float cutoff_hz) {
  engine::OnePoleLowPass filter(cutoff_hz);
  for (float s : loop) filter.Process(s);
  for (float& s : loop) s = filter.Process(s);
}

// Feedback delay on a ring; two rounds settle it to what an endless repeat would give.
Signal LoopEcho(const Signal& dry, float delay_seconds) {
  const int n = static_cast<int>(dry.size());
  const int delay = ToSample(delay_seconds);
  Signal wet(n, 0.0f);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < n; ++i) {
      const int from = (i - delay + n) % n;
      wet[i] = dry[from] + kEchoFeedback * wet[from];
    }
  }
  return wet;
}

Signal RecorderNote(float hz, float held_seconds, std::uint32_t seed) {
  constexpr engine::Adsr kBreath{0.04f, 0.08f, 0.85f, 0.09f};
  constexpr float kVibratoDelay = 0.18f;
  const int n = ToSample(kBreath.Length(held_seconds));
  Signal out(n);
  Oscillator body(Waveform::kSine), overtone(Waveform::kSine), vibrato(Waveform::kSine);
  for (int i = 0; i < n; ++i) {
    const float t = engine::SamplesToSeconds(i);
    const float depth = t < kVibratoDelay ? 0.0f : std::min(1.0f, (t - kVibratoDelay) * 4.0f);
    const float f = hz * (1.0f + 0.005f * depth * vibrato.Next(5.2f));
    out[i] = body.Next(f) + 0.18f * overtone.Next(2.0f * f);
  }
  kBreath.Apply(out, held_seconds);
  // The chiff of breath as the note speaks.
  engine::MixInto(out, Burst({0.06f, 0.02f, hz, hz * 4.0f, seed}), 0.25f);
  return out;
}

Signal Melody() {
  Signal track(kLoopSamples, 0.0f);
  engine::Noise rng(801);
  int eighth = 0;
  for (const auto& note : tune::kMelody) {
    const float start = eighth * tune::kEighthSeconds + Uniform(rng, -kHumanTiming, kHumanTiming);
    const float held = note.eighths * tune::kEighthSeconds - 0.03f;
    MixLooped(track, RecorderNote(MidiToHz(note.midi), held, 802 + eighth), 0.5f, ToSample(start));
    eighth += note.eighths;
  }
  return track;
}

Signal LutePart() {
  Signal track(kLoopSamples, 0.0f);
  engine::Noise rng(811);
  // A pitch is plucked many times in the loop; one string per pitch is enough and much cheaper.
  std::map<int, Signal> strings;
  for (int bar = 0; bar < tune::kBars; ++bar) {
    for (int e = 0; e < tune::kEighthsPerBar; ++e) {
      const int eighth = bar * tune::kEighthsPerBar + e;
      const int midi = tune::kChords[bar][tune::kPickPattern[e]];
      auto [it, is_new] = strings.try_emplace(midi);
      if (is_new) {
        it->second = engine::PluckedString({MidiToHz(midi), 1.1f, 0.3f, 0.995f, 812u + midi});
        // Gut strings plucked with a finger: warm, without the pick's hiss.
        engine::LowPass(it->second, 3000.0f);
        engine::FadeEdges(it->second, 0.0f, 0.2f);
      }
      const float accent = e == 0 ? 1.0f : e == 3 ? 0.8f : 0.55f;
      const float start = eighth * tune::kEighthSeconds + Uniform(rng, -kHumanTiming, kHumanTiming);
      MixLooped(track, it->second, 0.45f * accent * Uniform(rng, 0.9f, 1.0f), ToSample(start));
    }
  }
  return track;
}

// Hurdy-gurdy style drone on D and A, breathing with a slow swell.
// A whole loop of one oscillator at a steady pitch.
Signal Steady(Oscillator osc, float hz) {
  Signal out(kLoopSamples);
  for (float& s : out) s = osc.Next(hz);
  return out;
}

Signal Drone() {
  // The three oscillators run side by side; each keeps its own phase, so the sum is the same.
  auto root = std::async(engine::kSideBySide, Steady, Oscillator(Waveform::kSaw), LoopingFrequency(MidiToHz(50)));
  auto fifth =
      std::async(engine::kSideBySide, Steady, Oscillator(Waveform::kSaw, 0.37), LoopingFrequency(MidiToHz(57)));
  Signal track = Steady(Oscillator(Waveform::kSine), 1.0f / kDroneSwellSeconds);
  const Signal root_wave = root.get(), fifth_wave = fifth.get();
  for (int i = 0; i < kLoopSamples; ++i) {
    const float level = 0.75f + 0.25f * track[i];
    track[i] = level * (root_wave[i] + 0.7f * fifth_wave[i]);
  }
  LoopLowPass(track, 700.0f);
  LoopLowPass(track, 1400.0f);
  return track;
}

Signal DrumHit(tune::Drum drum, std::uint32_t seed) {
  using tune::Drum;
  const bool dum = drum == Drum::kDum || drum == Drum::kSoftDum;
  Signal hit = dum ? Thump({170.0f, 85.0f, 0.04f}, 0.13f, 0.45f)
                   : Thump({330.0f, 240.0f, 0.02f}, 0.03f, 0.15f);
  engine::MixInto(hit, Burst({0.12f, dum ? 0.02f : 0.03f, 300.0f, dum ? 2500.0f : 6000.0f, seed}),
                  dum ? 0.35f : 0.6f);
  return hit;
}

Signal Jingle(std::uint32_t seed) {
  Signal j = Burst({0.15f, 0.04f, 5000.0f, 14000.0f, seed});
  engine::MixInto(j, Partial(6400.0f, 0.05f, 0.15f, 40.0f), 0.25f);
  engine::MixInto(j, Partial(8100.0f, 0.04f, 0.15f, 55.0f), 0.2f);
  return j;
}

Signal Percussion() {
  using tune::Drum;
  Signal track(kLoopSamples, 0.0f);
  engine::Noise rng(821);
  // Two takes of each stroke, alternated, so the hits are not all identical.
  const Signal dum[] = {DrumHit(Drum::kDum, 822), DrumHit(Drum::kDum, 823)};
  const Signal tek[] = {DrumHit(Drum::kTek, 824), DrumHit(Drum::kTek, 825)};
  const Signal jingle[] = {Jingle(826), Jingle(827)};
  for (int bar = 0; bar < tune::kBars; ++bar) {
    const Drum* pattern = tune::IsFillBar(bar) ? tune::kFill : tune::kGroove;
    for (int e = 0; e < tune::kEighthsPerBar; ++e) {
      const int eighth = bar * tune::kEighthsPerBar + e;
      const int take = eighth % 2;
      const int start =
          ToSample(eighth * tune::kEighthSeconds + Uniform(rng, -kHumanTiming, kHumanTiming));
      const Drum drum = pattern[e];
      if (drum != Drum::kNone) {
        const bool soft = drum == Drum::kSoftDum || drum == Drum::kSoftTek;
        const bool low = drum == Drum::kDum || drum == Drum::kSoftDum;
        MixLooped(track, low ? dum[take] : tek[take],
                  (soft ? 0.5f : 0.9f) * Uniform(rng, 0.9f, 1.0f), start);
      }
      if (e == 3) MixLooped(track, jingle[bar % 2], 0.35f, start);
    }
  }
  return track;
}

void Pan(float pan, float& left, float& right) {
  const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
  left = std::cos(angle);
  right = std::sin(angle);
}

engine::AudioClip MakeBackgroundMusic(std::string name) {
  // The parts share nothing, so they are played side by side: the loop is the longest sound
  // and the first one the menus ask for.
  auto melody_part = std::async(engine::kSideBySide, Melody);
  auto lute_part = std::async(engine::kSideBySide, LutePart);
  auto drone_part = std::async(engine::kSideBySide, Drone);
  const Signal drums = Percussion();
  const Signal melody = melody_part.get();
  const Signal lute = lute_part.get();
  const Signal drone = drone_part.get();

  float lute_l, lute_r, rec_l, rec_r;
  Pan(kLutePan, lute_l, lute_r);
  Pan(kRecorderPan, rec_l, rec_r);
  Signal left(kLoopSamples), right(kLoopSamples);
  for (int i = 0; i < kLoopSamples; ++i) {
    left[i] = lute[i] * lute_l + melody[i] * rec_l;
    right[i] = lute[i] * lute_r + melody[i] * rec_r;
  }
  // Crossed: the echo answers across.
  auto echo_left = std::async(engine::kSideBySide, LoopEcho, std::cref(right), kEchoLeftSeconds);
  const Signal echo_r = LoopEcho(left, kEchoRightSeconds);
  const Signal echo_l = echo_left.get();
  for (int i = 0; i < kLoopSamples; ++i) {
    const float shared = 0.12f * drone[i] + 0.55f * drums[i];
    left[i] += kEchoWet * echo_l[i] + shared;
    right[i] += kEchoWet * echo_r[i] + shared;
  }

  const float peak = std::max(engine::Peak(left), engine::Peak(right));
  auto level = [peak](Signal& side) {
    engine::Scale(side, 1.0f / peak);
    engine::SoftClip(side, 1.1f);
    engine::Scale(side, 0.8f);
  };
  auto left_done = std::async(engine::kSideBySide, level, std::ref(left));
  level(right);
  left_done.get();
  return engine::AudioClip::FromStereo(std::move(name), left, right);
}

}  // namespace

void RegisterBackgroundMusic(engine::ClipLibrary& library) {
  library.Add(std::string(kBackgroundMusic), MakeBackgroundMusic);
}

}  // namespace content
