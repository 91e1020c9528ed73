/*
 * Carries out an enemy's death and its removal. The fire, poison and ice variants run the common
 * Dead first and then add their own effect. Dead loosens the ragdoll, stops the behaviour found in
 * Awake, pays the player or informs the tutorial, and then arranges the removal. E_hp decides when
 * and how an enemy dies, and the two share the isDead flag and the frozen state.
 */
#include "game/battle/E_dead.hpp"

#include "engine/core/world.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/Effects.hpp"
#include "game/battle/RagdollShatter.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/enemies/E_mageAttack.hpp"
#include "game/enemies/EnemyAimingD.hpp"
#include "game/enemies/EnemyPlatform.hpp"
#include "game/enemies/EnemySpearmanAiming.hpp"
#include "game/enemies/SwordsmanMove.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/ContinueButton.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/level/ScoreController.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "game/tutorial/Tutorial.hpp"

namespace game {
namespace {
using Kind = E_hp::types_of_enemies;
constexpr float kPlusOneDx = 1.0f, kPlusOneDy = 5.0f;
constexpr float kEDeadBodyLifetime = 4.0f;
// Layer of the loose pieces of a shattered enemy: they fall through the other corpses.
constexpr int kEDeadShatteredLayer = 13;
}  // namespace

void E_dead::Awake() {
  hp = gameObject().GetComponent<E_hp>();
  if (!hp) return;
  engine::GameObject& root = gameObject();
  switch (hp->enemy_type) {
    case Kind::archer: enemy_aiming = root.GetComponentInChildren<EnemyAimingD>(true); break;
    case Kind::swordsman: swordsman_move = root.GetComponentInChildren<SwordsmanMove>(true); break;
    case Kind::mage: mage_attack = root.GetComponentInChildren<E_mageAttack>(true); break;
    case Kind::spearman: enemy_aiming_spearman = root.GetComponentInChildren<EnemySpearmanAiming>(true); break;
  }
}

void E_dead::OnEnable() {
  // Registered under this object as the key, which OnDisable uses to take the handler out again.
  ContinueButton::OnDestroyEnemies.Add(this, [this] { DestroyEnemyAfterContinueGame(); });
}

void E_dead::OnDisable() { ContinueButton::OnDestroyEnemies.Remove(this); }

bool E_dead::IsSwordsman() const { return hp && hp->enemy_type == Kind::swordsman; }

void E_dead::DropApple() {
  if (!apple) return;
  apple->transform().SetParent(nullptr);
  if (auto* body = apple->GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::BodyType::kDynamic);
}

// Call it once per enemy: it does not test isDead itself, and a second run would pay again.
void E_dead::Dead() {
  if (!hp) return;
  // Set early, so that E_hp stops its status damage and later hits take no more health.
  hp->isDead = true;
  if (body_rgd) body_rgd->SetBodyType(engine::BodyType::kDynamic);
  for (auto& part : rgd_bodies) {
    if (part) part->SetBodyType(engine::BodyType::kDynamic);
  }
  const engine::Vec3 at = transform().position();
  if (Effects* effects = Effects::instance.get()) effects->SpawnPlusOne({at.x + kPlusOneDx, at.y + kPlusOneDy});
  if (SoundEffects* sounds = SoundEffects::instance.get()) {
    // The frozen state is left in place on death, so it still tells here which sound fits.
    if (hp->isFrozen()) {
      sounds->PlayIceDeadSounds();
    } else {
      sounds->PlayDeadSounds();
    }
  }
  if (hp->enemy_type == Kind::archer) {
    if (enemy_aiming) {
      enemy_aiming->KillEnemy();
      if (enemy_aiming->with_apple) DropApple();
    }
  } else {
    if (hp->anim) hp->anim->SetEnabled(false);
    if (swordsman_move) swordsman_move->KillEnemy();
    if (mage_attack) mage_attack->KillEnemy();
    if (enemy_aiming_spearman) enemy_aiming_spearman->KillEnemy();
  }
  // A battle with no tutorial running pays as usual rather than calling a tutorial that is not there.
  if (Tutorial::IsRunning()) {
    Tutorial::instance->EnemyDead();
  } else {
    AddMoney();
    if (ScoreController* score = ScoreController::instance.get()) score->AddPoint();
  }
  KillHelmet();
  // An enemy with a platform leaves its removal to that platform, even if it is a swordsman.
  if (enemy_platform) {
    enemy_platform->DestroyAfterTime();
  } else if (IsSwordsman()) {
    DestroyAfterTime();  // on foot, with no platform whose removal would take the body along
  }
}

void E_dead::FireDead() {
  Dead();
  if (Effects* effects = Effects::instance.get(); effects && hp && hp->body_trs) {
    effects->BurnDeadEffect(*hp->body_trs);
  }
}

void E_dead::PoisonDead() {
  Dead();
  if (Effects* effects = Effects::instance.get(); effects && hp && hp->body_trs) {
    effects->PoisonDeadEffect(*hp->body_trs);
  }
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayPoisonSound();
}

void E_dead::FrozenDead() {
  Dead();
  // Runs after Dead has made the bodies dynamic and chosen the ice sound.
  ShatterRagdoll(hinge_joins, rgd_bodies, transform(), kEDeadShatteredLayer);
}

void E_dead::AddMoney() {
  // Dead skips this method while a tutorial runs, so such kills are not added here.
  Player_statistics::kills_count += 1;
  const SingleGameController_1* level = SingleGameController_1::instance.get();
  const int g = level ? level->gold_bonus_count : 0;
  const int r = Player_statistics::headshots_in_row;
  // The ice flag pays the streak rate even with no streak, while an ordinary headshot needs at
  // least one in the row.
  const bool streak_pays = is_headshoted_by_ice_arrow || (is_headshoted && r > 0);
  // With g = 2, a reward of 1 and r = 3, a streak kill pays 2 + 1 x 4 x 2 = 10 coins and a plain
  // one 1 + 2 = 3. The level bonus g is added once and is not multiplied.
  const int coins = streak_pays ? g + money_reward * (r + 1) * 2 : money_reward + g;
  if (GameInventoryPanel* panel = GameInventoryPanel::instance.get()) panel->AddCoins(coins);
}

void E_dead::KillHelmet() {
  if (helmet) helmet->ReleseHelmet();
}

void E_dead::DestroyEnemy() {
  // A swordsman's removal raises no event, so listeners that count OnEnemyDead will not see it.
  if (!IsSwordsman()) OnEnemyDead.Raise();
  world().Destroy(&gameObject());
}

void E_dead::DestroyAfterTime() {
  // Listeners hear of the death at once, although the body stays for another 4 seconds.
  if (!IsSwordsman()) OnEnemyDead.Raise();
  world().Destroy(&gameObject(), kEDeadBodyLifetime);
}

void E_dead::DestroyEnemyAfterContinueGame() {
  // Survivors die through the normal path, with pay and sounds; corpses are skipped so that they
  // are not paid for twice.
  if (hp && !hp->isDead) FireDead();
}

}  // namespace game
