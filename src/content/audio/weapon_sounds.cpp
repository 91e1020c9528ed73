// Launches: bowstrings, thrown weapons, sword swings and the charged power shots.
#include <string>

#include "content/audio/sound_families.hpp"
#include "content/audio/sound_recipes.hpp"
#include "engine/audio/envelope.hpp"
#include "engine/audio/filter.hpp"
#include "engine/audio/oscillator.hpp"
#include "engine/audio/plucked_string.hpp"

namespace content {
namespace {

using engine::ClipLibrary;
using engine::MixInto;

// One bow per power shot (bows 1 to 6); each hums a little higher than the last.
constexpr int kPowerBows = 6;
constexpr float kPowerHumBaseHz = 82.0f;
constexpr float kPowerHumStepRatio = 1.122f;  // two semitones per bow

// Three launch twangs so repeated shots do not sound like a machine.
constexpr float kTwangHz[] = {98.0f, 110.0f, 104.0f};

// Air swept past an edge, fading in and out.
Signal Swish(const PitchSweep& centre, float q, float seconds, float attack, std::uint32_t seed) {
  Signal s = Whoosh(centre, q, seconds, seed);
  engine::Adsr{attack, seconds * 0.2f, 0.6f, seconds * 0.5f}.Apply(s, seconds * 0.5f);
  return s;
}

// A spinning blade: the swish flutters as the edge passes the ear `spin_hz` times a second.
Signal Spin(const PitchSweep& centre, float spin_hz, float seconds, std::uint32_t seed) {
  Signal s = Swish(centre, 3.0f, seconds, 0.03f, seed);
  Signal flutter =
      engine::Tone(engine::Waveform::kTriangle, PitchSweep::Constant(spin_hz), seconds);
  for (float& f : flutter) f = 0.25f + 0.75f * (0.5f + 0.5f * f);
  engine::Multiply(s, flutter);
  return s;
}

Signal BowTwang(float string_hz, std::uint32_t seed) {
  constexpr float kSeconds = 0.5f;
  // A bowstring is thick and heavily damped by the limbs: a dull, short "thwang".
  Signal out = engine::PluckedString({string_hz, kSeconds, 0.35f, 0.975f, seed});
  engine::LowPass(out, 3500.0f);
  engine::ExpEnvelope{0.001f, 0.09f}.Apply(out);
  // Limb and grip thump under the string.
  MixInto(out, Thump({140.0f, 55.0f, 0.05f}, 0.045f, kSeconds), 0.9f);
  MixInto(out, Swish({2500.0f, 900.0f, 0.25f}, 2.0f, 0.3f, 0.005f, seed + 7), 0.25f, 0.01f);
  return out;
}

Signal PowerShotSound(float hum_hz, std::uint32_t seed) {
  constexpr float kCharge = 0.3f;
  constexpr float kSeconds = 0.75f;
  // A detuned buzz pair opening its filter as it charges...
  Signal hum = engine::Tone(engine::Waveform::kSaw, {hum_hz * 0.9f, hum_hz, kCharge}, kSeconds);
  MixInto(
      hum,
      engine::Tone(engine::Waveform::kSquare, {hum_hz * 1.5f, hum_hz * 2.01f, kCharge}, kSeconds),
      0.5f);
  engine::LowPassSweep(hum, {300.0f, 4000.0f, kCharge});
  engine::Adsr{kCharge, 0.1f, 0.5f, 0.35f}.Apply(hum, kCharge + 0.1f);
  // ...then the release: a bright falling zap and the bowstring.
  Signal zap = engine::Tone(engine::Waveform::kSine, {1800.0f, 180.0f, 0.25f}, 0.35f);
  engine::ExpEnvelope{0.002f, 0.09f}.Apply(zap);
  Signal out = hum;
  MixInto(out, zap, 0.8f, kCharge);
  MixInto(out, BowTwang(hum_hz * 1.25f, seed), 0.9f, kCharge);
  return out;
}

void RegisterLaunches(ClipLibrary& library) {
  for (size_t i = 0; i < std::size(kTwangHz); ++i) {
    AddFinished(library, ClipLibrary::GroupMemberName("launching_arrow_sound", i),
                [i] { return BowTwang(kTwangHz[i], 11 + static_cast<std::uint32_t>(i)); });
  }
  AddFinished(library, "arrow_whoosh", [] { return Swish({700.0f, 2400.0f, 0.45f}, 2.5f, 0.5f, 0.2f, 21); });
  AddFinished(library, "spear_throw", [] {
    Signal spear = Swish({500.0f, 1200.0f, 0.4f}, 2.0f, 0.5f, 0.04f, 31);
    MixInto(spear, Thump({110.0f, 60.0f, 0.06f}, 0.05f, 0.2f), 0.6f);
    return spear;
  });
  AddFinished(library, "shuriken_throw", [] {
    Signal shuriken = Spin({3500.0f, 5000.0f, 0.35f}, 28.0f, 0.4f, 41);
    MixInto(shuriken, Partial(4200.0f, 0.05f, 0.15f, 30.0f), 0.3f);
    return shuriken;
  });
  AddFinished(library, "axe_throw", [] {
    Signal axe = Spin({600.0f, 900.0f, 0.5f}, 11.0f, 0.55f, 51);
    MixInto(axe, Thump({90.0f, 50.0f, 0.08f}, 0.06f, 0.25f), 0.5f);
    return axe;
  });
}

void RegisterSwordSwings(ClipLibrary& library) {
  constexpr float kSwingHz[] = {1600.0f, 1900.0f};
  for (size_t i = 0; i < std::size(kSwingHz); ++i) {
    AddFinished(library, ClipLibrary::GroupMemberName("attack_sounds", i), [i, hz = kSwingHz[i]] {
      const auto seed = 61 + static_cast<std::uint32_t>(i);
      Signal swing = Swish({hz, 450.0f, 0.25f}, 3.5f, 0.32f, 0.06f, seed);
      // The faint "shing" of steel catching the air.
      MixInto(swing, Partial(hz * 2.1f, 0.08f, 0.2f, 5.0f), 0.12f, 0.04f);
      return swing;
    });
  }
}

void RegisterPowerShots(ClipLibrary& library) {
  float hum_hz = kPowerHumBaseHz;
  for (int bow = 1; bow <= kPowerBows; ++bow) {
    AddFinished(library, "Prefabs/PowerArrowEffects/Sounds/PAS_" + std::to_string(bow),
                [hum_hz, bow] { return PowerShotSound(hum_hz, 70 + bow); }, 0.85f, 1.8f);
    hum_hz *= kPowerHumStepRatio;
  }
}

}  // namespace

void RegisterWeaponSounds(ClipLibrary& library) {
  RegisterLaunches(library);
  RegisterSwordSwings(library);
  RegisterPowerShots(library);
}

}  // namespace content
