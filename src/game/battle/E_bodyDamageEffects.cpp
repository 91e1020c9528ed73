/*
 * Rebuilds the joint list from scratch on Awake; without an E_dead or its body_rgd the list stays
 * empty.
 */
#include "game/battle/E_bodyDamageEffects.hpp"

#include "game/battle/E_dead.hpp"

namespace game {

void E_bodyDamageEffects::Awake() {
  e_dead = gameObject().GetComponent<E_dead>();
  hinge_joins.clear();
  if (!e_dead || !e_dead->body_rgd) return;
  for (auto* joint : e_dead->body_rgd->gameObject().GetComponentsInChildren<engine::HingeJoint2D>(true)) {
    hinge_joins.emplace_back(joint);
  }
}

}  // namespace game
