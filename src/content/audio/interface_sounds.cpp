// Menu clicks, coins, heals, the bonus apple, and the short stings at the end of a battle.
#include <vector>

#include "content/audio/sound_families.hpp"
#include "content/audio/sound_recipes.hpp"
#include "engine/audio/envelope.hpp"
#include "engine/audio/oscillator.hpp"
#include "engine/audio/plucked_string.hpp"

namespace content {
namespace {

using engine::ClipLibrary;
using engine::MixInto;

struct Note {
  float midi;
  float at_seconds;
};

// A soft bell: the sine partials of a small handbell.
Signal Bell(float hz, float decay_seconds, float seconds) {
  Signal out = Partial(hz, decay_seconds, seconds, 1.5f);
  MixInto(out, Partial(hz * 2.0f, decay_seconds * 0.6f, seconds), 0.35f);
  MixInto(out, Partial(hz * 3.01f, decay_seconds * 0.35f, seconds), 0.15f);
  return out;
}

Signal Lute(float hz, float seconds, std::uint32_t seed) {
  return engine::PluckedString({hz, seconds, 0.55f, 0.994f, seed});
}

// A tune as notes on one voice; `voice` makes a note of the given pitch.
template <class MakeNote>
Signal Phrase(const std::vector<Note>& notes, float gain_per_note, MakeNote voice) {
  Signal out;
  for (const Note& n : notes) MixInto(out, voice(MidiToHz(n.midi)), gain_per_note, n.at_seconds);
  return out;
}

// Two bright pings a fourth apart, the classic sound of a coin.
Signal Coin(float first_hz, std::uint32_t seed) {
  Signal out = Bell(first_hz, 0.05f, 0.1f);
  MixInto(out, Bell(first_hz * 1.335f, 0.18f, 0.4f), 1.0f, 0.07f);
  MixInto(out, Burst({0.02f, 0.003f, 3000.0f, 12000.0f, seed}), 0.3f);
  return out;
}

void RegisterClicks(ClipLibrary& library) {
  AddFinished(library, "click_sound", [] {
    Signal click = Burst({0.06f, 0.006f, 1500.0f, 6000.0f, 601});
    MixInto(click, Partial(1900.0f, 0.01f, 0.05f), 0.5f);
    return click;
  });
  AddFinished(library, "button_click_sound", [] {
    Signal tap = Burst({0.08f, 0.01f, 400.0f, 2500.0f, 602});
    MixInto(tap, Thump({700.0f, 400.0f, 0.02f}, 0.015f, 0.07f), 0.7f);
    return tap;
  });
  // Two low, dull buzzes falling a tone: "not enough coins", heard apart from every click.
  AddFinished(library, "refused_sound", [] {
    Signal refused;
    for (int i = 0; i < 2; ++i) {
      Signal buzz = engine::Tone(engine::Waveform::kSquare, PitchSweep::Constant(i == 0 ? 196.0f : 174.6f), 0.11f);
      engine::ExpEnvelope{0.004f, 0.06f}.Apply(buzz);
      MixInto(refused, buzz, 0.35f, 0.13f * i);
    }
    return refused;
  });
}

void RegisterRewards(ClipLibrary& library) {
  AddFinished(library, "coin_pickup", [] { return Coin(1975.5f, 611); });
  AddFinished(library, "buy_sound", [] {
    Signal purse = engine::Silence(0.7f);
    for (int i = 0; i < 3; ++i) MixInto(purse, Coin(1760.0f + 180.0f * i, 612 + i), 0.7f, 0.09f * i);
    return purse;
  });

  // Rising C major arpeggio on bells: plainly "good".
  AddFinished(library, "heal_sound", [] {
    return Phrase({{84, 0.0f}, {88, 0.1f}, {91, 0.2f}, {96, 0.3f}}, 0.6f,
                  [](float hz) { return Bell(hz, 0.35f, 0.9f); });
  });
  AddFinished(library, "bonus_hp_sound", [] {
    return Phrase({{79, 0.0f}, {83, 0.06f}, {86, 0.12f}, {91, 0.18f}}, 0.6f, [](float hz) {
      Signal blip = engine::Tone(engine::Waveform::kSquare, PitchSweep::Constant(hz), 0.12f);
      engine::ExpEnvelope{0.002f, 0.05f}.Apply(blip);
      MixInto(blip, Bell(hz, 0.15f, 0.35f), 0.8f);
      return blip;
    });
  });
}

void RegisterStings(ClipLibrary& library) {
  // Falling D minor on the lute over a low D: the battle is lost.
  AddFinished(library, "game_over", [] {
    Signal lost = Phrase({{74, 0.0f}, {69, 0.3f}, {65, 0.6f}, {62, 0.9f}}, 0.7f,
                         [](float hz) { return Lute(hz, 1.6f, 621); });
    Signal drone = engine::Tone(engine::Waveform::kTriangle, PitchSweep::Constant(73.4f), 2.4f);
    engine::Adsr{0.3f, 0.3f, 0.7f, 0.8f}.Apply(drone, 1.6f);
    MixInto(lost, drone, 0.35f);
    return lost;
  });
  // A rising fanfare of lute and bells: another chance, or a prize.
  AddFinished(library, "reward_jingle", [] {
    const std::vector<Note> fanfare = {{62, 0.0f}, {66, 0.12f}, {69, 0.24f}, {74, 0.36f}, {78, 0.6f}};
    Signal reward = Phrase(fanfare, 0.6f, [](float hz) { return Lute(hz, 0.9f, 631); });
    MixInto(reward, Phrase(fanfare, 0.25f, [](float hz) { return Bell(hz * 2.0f, 0.3f, 0.7f); }));
    return reward;
  });
}

}  // namespace

void RegisterInterfaceSounds(ClipLibrary& library) {
  RegisterClicks(library);
  RegisterRewards(library);
  RegisterStings(library);
}

}  // namespace content
