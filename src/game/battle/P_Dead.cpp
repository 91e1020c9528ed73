#include "game/battle/P_Dead.hpp"

#include "engine/core/world.hpp"
#include "game/battle/Effects.hpp"
#include "game/battle/RagdollShatter.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/duel/CurrentWeapon_TwoPlayers.hpp"
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"
#include "game/gear/LinkingScriptForWeapons.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
// Layer of the loose pieces of a shattered archer.
constexpr int kShatteredLayer = 4;
// A dead duel player's platform and body stay this long.
constexpr float kPlatformLifetime = 2, kBodyLifetime = 4;
}  // namespace

void P_Dead::Awake() {
  hp = gameObject().GetComponent<PlayerHPD>();
  for (auto& part : rgd_bodies) {
    if (part) part->SetBodyType(engine::BodyType::kKinematic);
  }
}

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
  if (hp->player_weapon_controller) hp->player_weapon_controller->KillPlayer();
  if (!hp->use_in_two_players_mode) {
    if (SingleGameController_1* level = SingleGameController_1::instance.get()) level->PlayerDead();
  }
  KillHelmet();
  if (hp->use_in_two_players_mode) DestroyAfterTime();
}

void P_Dead::DestroyAfterTime() {
  const auto* duel = dynamic_cast<const PlayerWeaponController_TwoPlayers*>(hp->player_weapon_controller.get());
  const int number = duel ? duel->player_number : 2;
  if (OnPlayerDead.HasSubscribers()) OnPlayerDead.Raise(number);
  if (platform) world().Destroy(platform.get(), kPlatformLifetime);
  world().Destroy(&transform().root()->gameObject(), kBodyLifetime);
  // The bow and the nocked arrow drop loose from the body; they go with it, or every death of a
  // duel would leave its bow on the field.
  if (duel) {
    for (const auto& piece : {duel->bow, duel->arrow}) {
      if (piece) world().Destroy(piece.get(), kBodyLifetime);
    }
  }
  // Now, not with the body: by then the respawned archer holds the panel.
  if (const LinkingScriptForWeapons* link = LinkingScriptForWeapons::Inst.get()) {
    if (CurrentWeapon_TwoPlayers* panel = link->PanelOf(number)) panel->Reset_Weapon_1_anim();
  }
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
