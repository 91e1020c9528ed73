#pragma once
#include <memory>

#include "engine/anim/animator_controller.hpp"

namespace content {

// The body animation of the player's archer: changes between the bow and a second weapon. Each
// change lowers the arms, swaps the weapon in the hands at its middle and raises them again.
std::shared_ptr<const engine::AnimatorController> WeaponChangeAnimation();

}  // namespace content
