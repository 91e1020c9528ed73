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

// The duel's right player throws to the left; the menu's thrower never does.
template <class Aiming>
bool Mirrored(const Aiming& a) {
  if constexpr (requires { a.mirrored; }) {
    return a.mirrored;
  } else {
    return false;
  }
}

// Takes a new drag; false when it has not changed since the last one.
template <class Aiming>
bool Pull(Aiming& a, engine::Vec2 pos1, engine::Vec2 pos2) {
  // The duel's right player pulls the other way round (its rig is mirrored).
  const engine::Vec2 v = Mirrored(a) ? pos2 - pos1 : pos1 - pos2;
  if (v == a.previous_fingerVector) return false;
  a.previous_fingerVector = v;
  a.fingerVector = v.Normalized();
  const float length = v.Length();
  a.vDistance = length > kMaxPull ? v * (kMaxPull / length) : v;
  a.power = kPowerPerUnit * a.vDistance.Length();
  a.distance = std::min(length, kMaxPull);
  return true;
}

// Turns the thrower's `head` and `body` towards the aim and sets the throw's direction; beyond
// its band the head turns to `head_beyond_band`.
template <class Aiming>
void Pose(Aiming& a, engine::GameObject* head, engine::GameObject* body, float head_beyond_band) {
  const float raw = engine::math::AngleDeg(a.fingerVector);
  a.angle = std::clamp(Mirrored(a) ? -raw : raw, kMinAngle, kMaxAngle);
  const float turn = a.angle > kHeadBand ? head_beyond_band : a.angle < -kHeadBand ? -head_beyond_band : a.angle;
  if (head) head->transform().SetLocalRotation(turn);
  if (body) body->transform().SetRotation(a.angle);
  a.directionVector = engine::Vec2::FromAngle(a.angle);
  if (Mirrored(a)) a.directionVector.x = -a.directionVector.x;
}

template <class Aiming>
void Pose(Aiming& a) {
  Pose(a, a.head.get(), a.body.get(), kHeadBeyondBand);
}

}  // namespace game::throw_aiming
