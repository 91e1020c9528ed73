#pragma once
// Tuning of the player's second weapons. Each value says why it is what it is.
#include <array>

#include "content/art/gear_art.hpp"

namespace content::tuning {

// Item 0 of each kind: a spear or an axe kills an archer with one hit anywhere but an arm (they
// are thrown far less often than arrows are shot); a shuriken hits as an arrow does and earns
// its place by seeking heads. Lists are by item number.
// Every spear kills an archer with a body hit; the dearer ones need fewer hits on the tougher
// enemies.
inline constexpr std::array<float, art::kSpearCount> kSpearDamage = {
    2, 2, 2.5f, 2.5f, 3, 2.5f, 3, 3, 3.5f, 3.5f, 3, 3, 4, 4};
// The power spears burn and freeze where they strike, as power bows 1 and 2 do.
inline constexpr int kFireSpear = 10, kIceSpear = 11;

struct ShurikenStats {
  float damage;
  int damage_type;  // 0 ordinary, 1 fire, 2 ice, 3 poison, 4 explosive
  bool heavy;       // breaks weak shields, pushes hard, wounds as a spear
};
inline constexpr std::array<ShurikenStats, art::kShurikenCount> kShurikens = {{
    {1, 0, false},
    {1, 0, true},      // the three-point iron star: heavy
    {1.5f, 0, false},  // the ringed star cuts deeper
    {1, 1, false},     // red: fire
    {2, 0, true},
    {2, 0, true},      // the saw
    {1, 3, false},     // green: poison
    {1, 4, false},     // gold: explodes
    {3, 0, true},      // the hooked void star, the heaviest
    {1, 2, false},     // frost: ice
}};

struct AxeStats {
  float damage;
  bool two_blades;
  bool breaks_helmet;
};
inline constexpr std::array<AxeStats, art::kAxeCount> kAxes = {{
    {2, false, false},
    {3, false, false},  // the broad axe cleaves harder
    {2, true, false},   // the double axe strikes with either bit
    {2, false, true},   // the gold crescent goes through helmets
    {4, false, false},  // the black hatchet, dearest, kills a mage with one hit
}};

// A power spear arms as a power bow does, 1 s and then 0.5 s of holding.
inline constexpr float kSpearPowerHoldFirst = 1.0f;
inline constexpr float kSpearPowerHoldSecond = 0.5f;

}  // namespace content::tuning
