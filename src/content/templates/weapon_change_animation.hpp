#pragma once
#include <memory>

#include "engine/anim/animator_controller.hpp"

namespace content {

// The throwing arm's pose with a spear, shuriken or axe ready, raised behind the head. The
// weapon in the hand is turned by its opposite, so that in this pose it points along the aim,
// and the throw lets go in this very pose: the preview starts where the weapon leaves.
inline constexpr float kThrowReadyArm = 200.0f;

// The body animation of the player's archer: the changes between the bow and a second weapon,
// and the throws. Each change lowers the arms, swaps the weapon in the hands at its middle and
// raises them again; each throw pulls the arm back, lets go and swings through.
std::shared_ptr<const engine::AnimatorController> WeaponChangeAnimation();
// The menu archer's: the same, and the changes between the spear, the shuriken and the axe.
std::shared_ptr<const engine::AnimatorController> MenuWeaponChangeAnimation();

}  // namespace content
