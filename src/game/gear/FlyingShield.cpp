/*
 * Spins the shield every frame and, on a secondary click or a call to ChangeDirection, reverses it
 * with a temporary speed-up. Two independent routines then end the burst and make the shield ready
 * again.
 */
#include "game/gear/FlyingShield.hpp"

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace game {
namespace {
constexpr int kSecondaryMouseButton = 1;
}  // namespace

void FlyingShield::Update() {
  transform().SetLocalRotation(transform().localRotation() + rotation_speed * time().deltaTime);
  if (is_active && world().System<engine::Input>().GetMouseButtonDown(kSecondaryMouseButton))
    ChangeDirection();
}

void FlyingShield::ChangeDirection() {
  if (!is_active) return;
  is_active = false;
  rotation_speed = -rotation_speed;
  AccelerateRotation();
}

void FlyingShield::AccelerateRotation() {
  // At speed 90 and rate 3, a use gives -90, then -270; EndBurst divides back to -90. The rate
  // must therefore not be zero.
  rotation_speed *= accelerate_rate;
  // Real time: a pause neither holds the burst nor the reload.
  StartRoutine("EndBurst", EndBurst());
  StartRoutine("Reload", Reload());
}

engine::Routine FlyingShield::EndBurst() {
  co_await engine::WaitRealSeconds{accelerate_duraction};
  rotation_speed /= accelerate_rate;
}

engine::Routine FlyingShield::Reload() {
  co_await engine::WaitRealSeconds{reload_time};
  is_active = true;
}

}  // namespace game
