#pragma once
// What the spear's and the shuriken-and-axe's aiming share: the drag turned into a pull, and the
// thrower's pose, the body turned with the aim and the head within its band. Both components
// keep these values in their own fields, which the helpers work on.
#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace game::throw_aiming {

inline constexpr float kPowerPerUnit = 142.0f;
inline constexpr float kMinLaunchPower = 71.0f;  // a drag of half a unit
inline constexpr float kMaxPull = 6.0f;
// Spears and shurikens always leave as from a full pull: 6 × 852.
inline constexpr float kFullPullForce = kMaxPull * kMaxPull * kPowerPerUnit;
inline constexpr float kMinAngle = -60.0f, kMaxAngle = 65.0f;
// Beyond its band the head turns back a little, to 20 degrees.
inline constexpr float kHeadBand = 25.0f, kHeadBeyondBand = 20.0f;

// Takes a new drag; false when it has not changed since the last one.
template <class Aiming>
bool Pull(Aiming& a, engine::Vec2 pos1, engine::Vec2 pos2) {
  // The duel's right player pulls the other way round (its rig is mirrored).
  const engine::Vec2 v = a.mirrored ? pos2 - pos1 : pos1 - pos2;
  if (v == a.previous_fingerVector) return false;
  a.previous_fingerVector = v;
  a.fingerVector = v.Normalized();
  const float length = v.Length();
  a.vDistance = length > kMaxPull ? v * (kMaxPull / length) : v;
  a.power = kPowerPerUnit * a.vDistance.Length();
  a.distance = std::min(length, kMaxPull);
  return true;
}

// Turns the thrower towards the aim and sets the throw's direction.
template <class Aiming>
void Pose(Aiming& a) {
  const float raw = engine::math::AngleDeg(a.fingerVector);
  a.angle = std::clamp(a.mirrored ? -raw : raw, kMinAngle, kMaxAngle);
  const float head = a.angle > kHeadBand ? kHeadBeyondBand : a.angle < -kHeadBand ? -kHeadBeyondBand : a.angle;
  if (a.head) a.head->transform().SetLocalRotation(head);
  if (a.body) a.body->transform().SetRotation(a.angle);
  a.directionVector = engine::Vec2::FromAngle(a.angle);
  if (a.mirrored) a.directionVector.x = -a.directionVector.x;
}

}  // namespace game::throw_aiming
