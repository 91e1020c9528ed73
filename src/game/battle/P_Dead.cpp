#include "game/battle/P_Dead.hpp"

#include "game/battle/Effects.hpp"
#include "game/battle/RagdollShatter.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
// Layer of the loose pieces of a shattered archer.
constexpr int kShatteredLayer = 4;
}  // namespace

void P_Dead::Awake() {
  hp = gameObject().GetComponent<PlayerHPD>();
  for (auto& part : rgd_bodies) {
    if (part) part->SetBodyType(engine::BodyType::kKinematic);
  }
}

// The duel's removal and its player-dead news come with the duel's controller.
void P_Dead::Dead() {
  if (!hp || hp->isDead) return;
  hp->isDead = true;
  for (auto& part : rgd_bodies) {
    if (part) part->SetBodyType(engine::BodyType::kDynamic);
  }
  if (SoundEffects* sounds = SoundEffects::instance.get()) {
    if (hp->isFrozen()) {
      sounds->PlayIceDeadSounds();
    } else {
      sounds->PlayDeadSounds();
    }
  }
  if (!hp->use_in_two_players_mode) {
    if (hp->player_weapon_controller) hp->player_weapon_controller->KillPlayer();
    if (SingleGameController_1* level = SingleGameController_1::instance.get()) level->PlayerDead();
  }
  KillHelmet();
}

void P_Dead::FireDead() {
  Dead();
  if (Effects* effects = Effects::instance.get(); effects && hp && hp->body_trs) effects->BurnDeadEffect(*hp->body_trs);
}

void P_Dead::PoisonDead() {
  Dead();
  if (Effects* effects = Effects::instance.get(); effects && hp && hp->body_trs) {
    effects->PoisonDeadEffect(*hp->body_trs);
  }
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayPoisonSound();
}

void P_Dead::FrozenDead() {
  Dead();
  ShatterRagdoll(hinge_joins, rgd_bodies, transform(), kShatteredLayer);
}

void P_Dead::KillHelmet() {
  if (hp && hp->helmet) hp->helmet->ReleseHelmet();
}

}  // namespace game
