// What a projectile sounds like when it meets something: flesh, ground, wood, metal, an apple.
#include "content/audio/sound_families.hpp"
#include "content/audio/sound_recipes.hpp"
#include "engine/audio/filter.hpp"

namespace content {
namespace {

using engine::ClipLibrary;
using engine::MixInto;

// RegisterBodyHits loops over this array's size, so another pitch here registers another
// impact_sounds variant, with the next seed after 101, 102 and 103.
constexpr float kFleshThumpHz[] = {150.0f, 130.0f, 170.0f};
constexpr float kHelmetClangHz = 640.0f;
constexpr float kShieldClangHz[] = {410.0f, 470.0f};
// Wooden boards resonate at a few low, fairly damped modes.
constexpr float kWoodModesHz[] = {210.0f, 470.0f, 890.0f};
// A small bright bell: the headshot should be heard over a battle.
constexpr float kDingHz = 1568.0f;  // G6

// The pitch slides from thump_hz down to 55 Hz in 0.06 s. The slap lasts 0.2 s, so it is over
// before the 0.28 s thump ends.
Signal Flesh(float thump_hz, std::uint32_t seed) {
  Signal out = Thump({thump_hz, 55.0f, 0.06f}, 0.06f, 0.28f);
  // The wet slap: dark noise, quick.
  MixInto(out, Burst({0.2f, 0.035f, 200.0f, 1800.0f, seed}), 0.7f);
  return out;
}

// One noise strike excites all three modes, which ties them together as a single blow. scale moves
// the modes and the thump but not the strike: at 0.8 the modes sit at 168, 376 and 712 Hz, a
// bigger, heavier board.
Signal WoodKnock(float scale, std::uint32_t seed) {
  Signal strike = Burst({0.25f, 0.01f, 80.0f, 5000.0f, seed});
  Signal out = engine::Silence(0.3f);
  for (float hz : kWoodModesHz) {
    // The filter works in place, so each mode needs its own copy. Filtering strike itself would
    // feed the second mode what the first had left, and spoil the dry strike mixed in below.
    Signal mode = strike;
    engine::BandPassFilter(mode, hz * scale, 9.0f);
    MixInto(out, mode, 2.0f);
  }
  MixInto(out, strike, 0.3f);
  MixInto(out, Thump({120.0f * scale, 60.0f, 0.04f}, 0.05f, 0.2f), 0.6f);
  return out;
}

void RegisterBodyHits(ClipLibrary& library) {
  for (size_t i = 0; i < std::size(kFleshThumpHz); ++i) {
    // The recipe may run after this loop has ended, so i is captured by copy.
    AddFinished(library, ClipLibrary::GroupMemberName("impact_sounds", i),
                [i] { return Flesh(kFleshThumpHz[i], 101 + static_cast<std::uint32_t>(i)); });
  }
  AddFinished(library, "head_shot_sound", [] {
    Signal ding = Flesh(150.0f, 111);
    // Scaled before the bell goes in, so only the flesh is turned down. The bell follows 10 ms
    // later at its own gain.
    engine::Scale(ding, 0.6f);
    MixInto(ding, Clang(kDingHz, 0.35f, 0.9f, 112), 0.8f, 0.01f);
    return ding;
  });
  AddFinished(library, ClipLibrary::GroupMemberName("apple_impact_sounds", 0), [] {
    Signal apple = Thump({220.0f, 90.0f, 0.05f}, 0.05f, 0.25f);
    MixInto(apple, Burst({0.15f, 0.03f, 600.0f, 3500.0f, 121}), 0.5f);
    return apple;
  });
}

void RegisterGroundAndWood(ClipLibrary& library) {
  AddFinished(library, "arrow_thud_ground", [] {
    Signal ground = Thump({95.0f, 45.0f, 0.08f}, 0.07f, 0.3f);
    MixInto(ground, Burst({0.2f, 0.04f, 60.0f, 700.0f, 131}), 0.8f);
    return ground;
  });
  AddFinished(library, "arrow_thud_wood", [] { return WoodKnock(1.15f, 132); });

  for (size_t i = 0; i < 2; ++i) {
    AddFinished(library, ClipLibrary::GroupMemberName("shield_impact_sounds", i),
                [i] { return WoodKnock(i == 0 ? 1.0f : 0.9f, 141 + static_cast<std::uint32_t>(i)); });
  }
  AddFinished(library, "shield_break_sound", [] {
    Signal split = WoodKnock(0.8f, 151);
    // 90 clicks a second over 0.45 s gives 40 splinters, starting just after the knock.
    MixInto(split, Crackles({0.45f, 90.0f, 1800.0f, 1.2f, 152}), 1.5f, 0.01f);
    MixInto(split, Burst({0.4f, 0.12f, 300.0f, 3000.0f, 153}), 0.4f, 0.02f);
    return split;
  });
}

void RegisterMetal(ClipLibrary& library) {
  AddFinished(library, "helmet_sound", [] {
    Signal helmet = Clang(kHelmetClangHz, 0.3f, 0.9f, 161);
    MixInto(helmet, Thump({300.0f, 150.0f, 0.03f}, 0.03f, 0.1f), 0.5f);
    return helmet;
  });
  for (size_t i = 0; i < std::size(kShieldClangHz); ++i) {
    // The base pitch carries all the partials with it: at 410 Hz the second lies near 951 Hz,
    // before Clang's random detuning.
    AddFinished(library, ClipLibrary::GroupMemberName("metal_impact_sounds", i),
                [i] { return Clang(kShieldClangHz[i], 0.4f, 1.0f, 171 + static_cast<std::uint32_t>(i)); });
  }
}

}  // namespace

void RegisterImpactSounds(ClipLibrary& library) {
  RegisterBodyHits(library);
  RegisterGroundAndWood(library);
  RegisterMetal(library);
}

}  // namespace content
