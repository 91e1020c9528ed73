#pragma once
// Tuning of the player's side of the battle. Each value says why it is what it is.

namespace content::tuning {

// The archer's feet: the ground line every battle is built on.
inline constexpr float kFeetY = -9.74f;
// Where the player's archer stands before the wide-screen inset moves it.
inline constexpr float kPlayerX = -14.5f;

// Projectile masses follow the launch law: a player's shot of force F leaves at |F| / 202.
inline constexpr float kPlayerProjectileMass = 202 * 0.02f;
inline constexpr float kEnemyProjectileMass = 195 * 0.02f;

// An ordinary arrow deals 1: zone multipliers then decide how many hits a kill takes.
inline constexpr float kArrowDamage = 1.0f;
// Special arrows hit harder so that buying them feels worth it.
inline constexpr float kSpecialArrowDamage = 1.5f;

// Holding a power bow drawn 1 s, then 0.5 s more, arms its power shot: long enough to need
// intent, short enough to use in a fight.
inline constexpr float kPowerHoldFirst = 1.0f;
inline constexpr float kPowerHoldSecond = 0.5f;

// Floating texts stay readable for about a second.
inline constexpr float kFloatingTextLifetime = 1.2f;

}  // namespace content::tuning
