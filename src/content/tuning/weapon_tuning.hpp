#pragma once
// Tuning of the player's second weapons. Each value says why it is what it is.

namespace content::tuning {

// A spear kills an archer with one hit anywhere but an arm: it is thrown far less often than
// arrows are shot.
inline constexpr float kSpearDamage = 2.0f;
// A shuriken hits as an arrow does; it earns its place by seeking heads.
inline constexpr float kShurikenDamage = 1.0f;
// An axe lands blade first and cleaves: one body hit kills an archer, as a spear's does.
inline constexpr float kAxeDamage = 2.0f;

// A power spear arms as a power bow does, 1 s and then 0.5 s of holding.
inline constexpr float kSpearPowerHoldFirst = 1.0f;
inline constexpr float kSpearPowerHoldSecond = 0.5f;

}  // namespace content::tuning
