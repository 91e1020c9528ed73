/*
 * Chooses the reflecting form in Start, from the skill equipped at that moment, and reports arrows
 * to the skills held by the FlyingShield above it; without such a shield nothing is counted.
 */
#include "game/gear/EnergyBall.hpp"

#include "engine/core/game_object.hpp"
#include "game/gear/FlyingShield.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/PlayerSkills.hpp"

namespace game {
namespace {
constexpr int kReflectingFlyingShield = 5;
}  // namespace

void EnergyBall::Start() {
  if (PlayerInventory::current_protective_skill == kReflectingFlyingShield) ShowReflecting();
}

void EnergyBall::ArrowTaken(bool reflected) {
  FlyingShield* shield = gameObject().GetComponentInParent<FlyingShield>();
  if (shield && shield->player_skills) shield->player_skills->CountArrow(reflected);
}

}  // namespace game
