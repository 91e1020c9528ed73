/*
 * Keeps an enemy's health and its single status: normal, burning, frozen or poisoned. TakeDamage
 * handles a projectile hit, takes the health and then either applies a status or ends in death,
 * while Update runs the status timers and their damage. Death is handed to E_dead, with the
 * current status deciding whether the body shatters. Since there is one state field, a new status
 * replaces the previous one.
 */
#include "game/battle/E_hp.hpp"

#include "engine/core/world.hpp"
#include "game/battle/DamageTypes.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/Effects.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/enemies/EnemyAimingD.hpp"
#include "game/enemies/EnemySpearmanAiming.hpp"
#include "game/enemies/SwordsmanMove.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/tutorial/Tutorial.hpp"

namespace game {
namespace {
// A frozen enemy keeps this much health so that any later real hit shatters it.
constexpr float kEHpFrozenHp = 2.0f;
constexpr float kEHpHeadshotBannerDx = -3.0f, kEHpHeadshotBannerDy = 1.0f;

// The scene's status tuning; without a CurrentWeapon statuses do no harm and end at once.
struct StatusTuning {
  float fire_damage_per_second = 0, fire_damage_duration = 0, freezing_duration = 0;
  float poison_damage_per_second = 0, poison_damage_duration = 0;
};
StatusTuning SceneTuning() {
  const CurrentWeapon* c = CurrentWeapon::instance.get();
  // Zero durations let a status end at the next Update without having done damage.
  if (!c) return {};
  return {c->fire_damage_per_second, c->fire_damage_duration, c->freezing_duration, c->poison_damage_per_second,
          c->poison_damage_duration};
}
}  // namespace

void E_hp::Awake() {
  e_dead = gameObject().GetComponent<E_dead>();
  switch (enemy_type) {
    case types_of_enemies::archer:
      enemy_aiming = gameObject().GetComponentInChildren<EnemyAimingD>(true);
      break;
    case types_of_enemies::swordsman:
      swordsman_move = gameObject().GetComponentInChildren<SwordsmanMove>(true);
      break;
    case types_of_enemies::spearman:
      enemy_aiming_spearman = gameObject().GetComponentInChildren<EnemySpearmanAiming>(true);
      break;
    // A mage leaves the three behaviour references null, so freezing it affects its animator,
    // sprites and state here.
    case types_of_enemies::mage:
      break;
  }
}

void E_hp::Update() {
  if (isDead) return;
  const float dt = time().deltaTime;
  const StatusTuning tuning = SceneTuning();
  if (current_state == states::on_fire) {
    // The timer is tested before it is reduced, so the last tick is a whole one. With a duration
    // of 1 s and frames of 0.3 s, damage falls on four frames, 1.2 s worth.
    if (birning_time > 0) {
      birning_time -= dt;
      TakeDamageFromFire(tuning.fire_damage_per_second * dt);
    } else {
      current_state = states::normal;
      return;
    }
  }
  if (current_state == states::frozen) {
    if (freezing_time > 0) {
      freezing_time -= dt;
    } else {
      UnFreezeEnemy();
    }
  }
  if (current_state == states::poisoned) {
    if (poisoning_time > 0) {
      poisoning_time -= dt;
      TakeDamageFromPoison(tuning.poison_damage_per_second * dt);
    } else {
      UnPoisonEnemy();
    }
  }
}

void E_hp::TakeDamage(engine::GameObject& body_part, engine::GameObject& blade, float arrow_z, float damage,
                      int damage_type) {
  // Must come before the health is reduced, because it compares the damage with what the enemy had
  // before the hit.
  if (blade.CompareTag("Arrow")) CheackArrowHit(body_part, damage);
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayImpactSound(body_part.name);
  if (damage_type != damage_types::kIce && !isFrozen()) {
    if (Effects* effects = Effects::instance.get()) effects->SpawnBlood(body_part, blade, arrow_z);
  }
  // Placed after sound and blood, so arrows that strike a corpse still show an impact.
  if (isDead) return;
  // A wounded archer aims worse for the rest of its life.
  if (enemy_type == types_of_enemies::archer && enemy_aiming) enemy_aiming->miss_offset = true;
  hp -= damage;
  // With 10 health, a fire hit of 4 leaves 6 and starts the burning; a hit of 10 goes to one of
  // the branches below.
  if (hp > 0) {
    ChangeEnemyState(damage_type);
  } else if (damage_type == damage_types::kIce && !isFrozen()) {
    // Health stays at or below zero meanwhile, and that is how UnFreezeEnemy recognises a body
    // that is due to die.
    FreezeEnemy();  // dies when it thaws or at the next hit
  } else {
    Dead();
  }
}

void E_hp::TakeExplosionDamage() {
  // An explosion kills whatever health is left and never changes hp, so isDead is what marks the
  // enemy as finished.
  if (isDead) return;
  Player_statistics::ArrowHit(true, false, false);
  if (!e_dead) return;
  if (isFrozen()) {
    e_dead->FrozenDead();
  } else {
    e_dead->Dead();
  }
}

void E_hp::Dead() {
  if (!e_dead) return;
  // Reads the current status, so a caller must not reset it to normal first if the body should
  // shatter.
  if (isFrozen()) {
    e_dead->FrozenDead();
  } else {
    e_dead->Dead();
  }
}

void E_hp::ChangeEnemyState(int damage_type) {
  switch (damage_type) {
    case damage_types::kFire: BurnEnemy(); break;
    case damage_types::kIce: FreezeEnemy(); break;
    case damage_types::kPoison: PoisonEnemy(); break;
    default: break;
  }
}

void E_hp::BurnEnemy() {
  current_state = states::on_fire;
  // A further fire hit starts the full duration again; the damage rate does not add up.
  birning_time = SceneTuning().fire_damage_duration;
}

engine::GameObject* E_hp::AttachToBody(const engine::ObjectTemplate& effect) {
  if (!effect || !body_trs) return nullptr;
  // Parented to the body, so the effect moves along with it.
  return world().Instantiate(effect, body_trs->transform().position(), body_trs->transform().rotation(),
                             &body_trs->transform());
}

void E_hp::InstantlyBurnEnemy() {
  // Unlike BurnEnemy, this leaves a running fire alone, which also avoids attaching a second
  // flame.
  if (current_state == states::on_fire) return;
  current_state = states::on_fire;
  birning_time = SceneTuning().fire_damage_duration;
  if (Effects* effects = Effects::instance.get()) AttachToBody(effects->instantly_burn_fire);
}

void E_hp::UnBurnEnemy() { current_state = states::normal; }

void E_hp::TakeDamageFromFire(float damage) {
  if (isDead) return;
  hp -= damage;
  if (hp <= 0 && e_dead) e_dead->FireDead();
}

void E_hp::SetBodySprites(bool ice) {
  const Effects* effects = Effects::instance.get();
  if (!effects) return;
  const auto& looks = ice ? effects->ice_body_sprites : effects->body_sprites;
  size_t first = 0;
  if (enemy_type == types_of_enemies::spearman) {
    // A spearman's first sprite comes from a separate field, so the shared list is applied from
    // index 1.
    first = 1;
    if (!body_sprites.empty() && body_sprites[0]) {
      body_sprites[0]->sprite = ice ? effects->ice_body_sprite_for_spearman : effects->body_sprite_for_spearman;
    }
  }
  // Stops at the shorter list: with 6 renderers and 5 looks, the last renderer keeps its sprite.
  for (size_t i = first; i < body_sprites.size() && i < looks.size(); ++i) {
    if (body_sprites[i]) body_sprites[i]->sprite = looks[i];
  }
}

void E_hp::FreezeEnemy() {
  current_state = states::frozen;
  // Another ice hit on a frozen enemy restarts the full time.
  freezing_time = SceneTuning().freezing_duration;
  if (anim) anim->SetEnabled(false);
  SetBodySprites(true);
  if (enemy_aiming_spearman) enemy_aiming_spearman->Freeze();
  if (swordsman_move) swordsman_move->Freeze();
  if (enemy_aiming) enemy_aiming->is_frozen = true;
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayFreezeSound();
}

void E_hp::InstantlyFreezeEnemy() {
  // A corpse stays a corpse: an ice blast over the dead would otherwise hand them health.
  if (isDead || isFrozen()) return;
  // Overwrites the health whatever it was: an enemy at 50 drops to 2, and if it thaws unharmed it
  // goes on living with 2.
  hp = kEHpFrozenHp;
  FreezeEnemy();
}

void E_hp::UnFreezeEnemy() {
  // Checked before the status returns to normal, otherwise Dead would take the ordinary path.
  if (hp <= 0) {
    Dead();  // still frozen: the body shatters
    return;
  }
  current_state = states::normal;
  if (anim) anim->SetEnabled(true);
  SetBodySprites(false);
  if (enemy_aiming) {
    enemy_aiming->is_frozen = false;
    enemy_aiming->StartShooting();
  }
  if (swordsman_move) swordsman_move->UnFreeze();
  if (enemy_aiming_spearman) enemy_aiming_spearman->UnFreeze();
}

void E_hp::PoisonEnemy() {
  // A second dose neither extends the time nor attaches another effect. The poison field holds one
  // effect, so a second would replace the reference that UnPoisonEnemy needs to remove the first.
  if (isDead || current_state == states::poisoned) return;
  current_state = states::poisoned;
  poisoning_time = SceneTuning().poison_damage_duration;
  if (Effects* effects = Effects::instance.get()) poison = AttachToBody(effects->poison_effect);
}

void E_hp::UnPoisonEnemy() {
  current_state = states::normal;
  if (poison) world().Destroy(poison.get());
}

void E_hp::TakeDamageFromPoison(float damage) {
  if (isDead) return;
  hp -= damage;
  if (hp <= 0) {
    // Clears the attached effect before the death adds its own.
    UnPoisonEnemy();
    if (e_dead) e_dead->PoisonDead();
  }
}

void E_hp::CheackArrowHit(engine::GameObject& b_part, float dmg) {
  const float h = hp;
  // Damage equal to the health is enough: 5 against 5 is lethal. The second condition rules out a
  // frozen body whose health is already used up, so striking it again is not a new lethal
  // headshot.
  const bool lethal = dmg >= h && h > 0;
  const bool head = b_part.name == "head";
  const bool counted = !Tutorial::IsRunning();
  if (lethal && head) {
    if (counted) Player_statistics::ArrowHit(true, true, true);
    if (Effects* effects = Effects::instance.get()) {
      const engine::Vec3 at = b_part.transform().position();
      effects->ShowHeadShotEffect({at.x + kEHpHeadshotBannerDx, at.y + kEHpHeadshotBannerDy});
    }
    // Set before the death is carried out, so AddMoney can see it. After a lethal ice hit it stays
    // set until the body thaws or is struck again. A tutorial suppresses the statistics but not
    // the banner or this flag.
    if (e_dead) e_dead->is_headshoted = true;
  } else if (!counted) {
    return;
  } else if (head) {
    // A head hit that does not kill keeps the streak, and grows it only on a frozen enemy.
    Player_statistics::ArrowHit(true, true, isFrozen());
  } else {
    Player_statistics::ArrowHit(true, false, false);
  }
}

}  // namespace game
