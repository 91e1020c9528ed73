#pragma once
// What a projectile's `damage_type` means, wherever a hit is resolved or a projectile is built.
namespace game::damage_types {
inline constexpr int kPlain = 0, kFire = 1, kIce = 2, kPoison = 3, kExplosive = 4, kPiercing = 6;
}  // namespace game::damage_types
