/*
 * Keeps the archer's health and one status at a time: normal, on fire, frozen or poisoned. A hit
 * takes health off and then either sets a status or ends in death, while `Update` runs the status
 * clock and drains health for fire and poison. Deaths go through `P_Dead`, which sets `isDead`
 * and, for a frozen archer, shatters the body. `Start` records the full health that later healing
 * refills to, so the starting value must be in `hp` by then.
 */
#include "game/battle/PlayerHPD.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "game/battle/DamageTypes.hpp"
#include "game/battle/Effects.hpp"
#include "game/battle/P_Dead.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"
#include "game/gear/HelmetController.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/BonusHP.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
// Burning costs about 4 health in all: with quarter-second frames, 8 ticks of 0.5. Poison costs
// about the same in half the time, 4 ticks of 1.
constexpr float kBurnTime = 2.0f, kBurnPerSecond = 2.0f;
constexpr float kFreezeTime = 2.0f;
constexpr float kPoisonTime = 1.0f, kPoisonPerSecond = 4.0f;
constexpr float kFrozenHp = 2.0f;
constexpr int kSpearWoundBlood = 3;
constexpr int kCoinsForNeedlessHeal = 5;
constexpr float kHeadshotBannerDx = -3.0f, kHeadshotBannerDy = 1.0f;
}  // namespace

void PlayerHPD::Awake() { p_dead = gameObject().GetComponent<P_Dead>(); }

void PlayerHPD::OnEnable() {
  // Only a hit on this archer's own healing helmet heals it, not one on another's.
  HelmetController::OnHit.Add(this, [this](float bullet_velocity_x) {
    if (helmet && HelmetController::Announcing() == helmet.get()) DoHeal(bullet_velocity_x);
  });
  BonusHP::OnHit.Add(this, [this] { DoHeal(); });
}

// The events are shared by all archers and keyed by `this`; a handler left behind would call into
// an archer that may be gone.
void PlayerHPD::OnDisable() {
  HelmetController::OnHit.Remove(this);
  BonusHP::OnHit.Remove(this);
}

void PlayerHPD::Start() {
  max_hp = hp;
  if (!player_weapon_controller) {
    player_weapon_controller = transform().root()->gameObject().GetComponentInChildren<PlayerWeaponController>(true);
  }
}

// The clock is tested before it is reduced, so the last tick charges a full frame even if less
// time was left.
void PlayerHPD::Update() {
  if (isDead) return;
  const float dt = time().deltaTime;
  if (current_state == states::on_fire) {
    if (birning_time > 0) {
      birning_time -= dt;
      TakeDamageFromFire(kBurnPerSecond * dt);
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
      TakeDamageFromPoison(kPoisonPerSecond * dt);
    } else {
      UnPoisonEnemy();
    }
  }
}

void PlayerHPD::TakeDamage(engine::GameObject& body_part, engine::GameObject& blade, float arrow_z, float damage,
                           int damage_type) {
  // Sound and blood come before the `isDead` test, so a corpse still reacts to hits without losing
  // health.
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayImpactSound(body_part.name);
  if (damage_type != damage_types::kIce && !isFrozen()) {
    if (Effects* effects = Effects::instance.get()) effects->SpawnBlood(body_part, blade, arrow_z);
  }
  if (isDead) return;
  if (use_in_two_players_mode && body_part.name == "head") {
    if (Effects* effects = Effects::instance.get()) {
      const engine::Vec3 at = body_part.transform().position();
      effects->ShowHeadShotEffect({at.x + kHeadshotBannerDx, at.y + kHeadshotBannerDy});
    }
  }
  hp -= damage;
  // Zero counts as dead: 3 damage on 3 health does not survive. A lethal ice hit on an unfrozen
  // archer leaves `isDead` false with health at or below zero, so a further hit during that freeze
  // goes straight to `Dead`.
  if (hp > 0) {
    ChangeEnemyState(damage_type);
  } else if (damage_type == damage_types::kIce && !isFrozen()) {
    FreezeEnemy();  // dies when the freeze ends, unless healed first
  } else {
    Dead();
  }
}

void PlayerHPD::TakeDamageFromSword(engine::GameObject& body_part, engine::Vec2 point, float arrow_z, float damage,
                                    int /*damage_type*/) {
  Effects* effects = Effects::instance.get();
  // The index is checked against the list first, as the spear wound entry may not be filled in.
  // The blood is parented to the body part and moves with it.
  if (!isFrozen() && effects && kSpearWoundBlood < static_cast<int>(effects->blood_particles.size()) &&
      effects->blood_particles[kSpearWoundBlood]) {
    world().Instantiate(effects->blood_particles[kSpearWoundBlood], {point, 0}, arrow_z, &body_part.transform());
  }
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayImpactSound(body_part.name);
  if (isDead) return;
  hp -= damage;
  Dead();  // a sword always kills
}

// Kills without lowering `hp`, so a dead archer can have health left; test `isDead`, not `hp`, to
// learn whether the archer lives.
void PlayerHPD::TakeExplosionDamage() {
  if (isDead) return;
  Player_statistics::ArrowHit(true, false, false);
  Dead();
}

// The status picks the kind of death, so callers must not clear a freeze before calling. Without a
// `P_Dead` component nothing happens and `isDead` stays false.
void PlayerHPD::Dead() {
  if (!p_dead) return;
  if (isFrozen()) {
    p_dead->FrozenDead();
  } else {
    p_dead->Dead();
  }
}

void PlayerHPD::ChangeEnemyState(int damage_type) {
  switch (damage_type) {
    case damage_types::kPoison: PoisonEnemy(); break;
    case damage_types::kIce: FreezeEnemy(); break;
    case damage_types::kFire: BurnEnemy(); break;
    default: break;
  }
}

// Another fire hit restarts the full two seconds. The flame object is attached only by
// `InstantlyBurnEnemy`.
void PlayerHPD::BurnEnemy() {
  current_state = states::on_fire;
  birning_time = kBurnTime;
}

engine::GameObject* PlayerHPD::AttachToBody(const engine::ObjectTemplate& effect) {
  if (!effect || !body_trs) return nullptr;
  return world().Instantiate(effect, body_trs->transform().position(), body_trs->transform().rotation(),
                             &body_trs->transform());
}

void PlayerHPD::InstantlyBurnEnemy() {
  if (current_state == states::on_fire) return;
  BurnEnemy();
  if (Effects* effects = Effects::instance.get()) AttachToBody(effects->instantly_burn_fire);
}

void PlayerHPD::UnBurnEnemy() { current_state = states::normal; }

// Drains health directly instead of through `TakeDamage`, which would play an impact sound and
// spawn blood every frame.
void PlayerHPD::TakeDamageFromFire(float damage) {
  if (isDead) return;
  hp -= damage;
  if (hp <= 0 && p_dead) p_dead->FireDead();
}

void PlayerHPD::InstantlyFreezeEnemy() {
  if (isDead || isFrozen()) return;  // no health back for a dead archer
  // Sets the health rather than subtracting: 10 drops to 2, and 1 rises to 2.
  hp = kFrozenHp;
  FreezeEnemy();
}

// The archer's sprite 0 shares its looks with the spearman's first sprite.
void PlayerHPD::SetBodySprites(bool ice) {
  const Effects* effects = Effects::instance.get();
  if (!effects) return;
  if (!body_sprites.empty() && body_sprites[0]) {
    body_sprites[0]->sprite = ice ? effects->ice_body_sprite_for_spearman : effects->body_sprite_for_spearman;
  }
  // Index 0 was handled above. The shorter list sets the end: five body sprites and four looks
  // change indexes 1 to 3.
  const auto& looks = ice ? effects->ice_body_sprites : effects->body_sprites;
  for (size_t i = 1; i < body_sprites.size() && i < looks.size(); ++i) {
    if (body_sprites[i]) body_sprites[i]->sprite = looks[i];
  }
}

void PlayerHPD::FreezeEnemy() {
  current_state = states::frozen;
  freezing_time = kFreezeTime;
  SetBodySprites(true);
  if (player_weapon_controller) player_weapon_controller->Freeze();
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayFreezeSound();
}

void PlayerHPD::UnFreezeEnemy() {
  if (hp <= 0) {
    Dead();  // still frozen: the archer shatters
    return;
  }
  current_state = states::normal;
  SetBodySprites(false);
  if (player_weapon_controller) player_weapon_controller->UnFreeze();
}

// Unlike fire, poison is not prolonged by a second dose. The effect is remembered in `poison` so
// that `UnPoisonEnemy` can destroy it.
void PlayerHPD::PoisonEnemy() {
  if (isDead || current_state == states::poisoned) return;
  current_state = states::poisoned;
  poisoning_time = kPoisonTime;
  if (Effects* effects = Effects::instance.get()) poison = AttachToBody(effects->poison_effect);
}

void PlayerHPD::UnPoisonEnemy() {
  current_state = states::normal;
  if (poison) world().Destroy(poison.get());
}

void PlayerHPD::TakeDamageFromPoison(float damage) {
  if (isDead) return;
  hp -= damage;
  if (hp <= 0) {
    // Has to happen before the death: `Update` stops for a dead archer, so the running effect
    // would not be removed by the clock.
    UnPoisonEnemy();
    if (p_dead) p_dead->PoisonDead();
  }
}

// Walks the whole hierarchy below the archer with its own stack, since arrows can hang from any
// limb. An arrow's children are not visited, because they go with it.
void PlayerHPD::RemoveStuckEnemyArrows() {
  std::vector<engine::Transform*> stack(transform().children().begin(), transform().children().end());
  while (!stack.empty()) {
    engine::Transform* node = stack.back();
    stack.pop_back();
    if (node->gameObject().CompareTag("e_arrow")) {
      world().Destroy(&node->gameObject());
      continue;
    }
    stack.insert(stack.end(), node->children().begin(), node->children().end());
  }
}

// At full health the bonus becomes coins and stuck arrows stay. Otherwise health returns to
// `max_hp`, which also saves an archer frozen by a lethal ice hit.
void PlayerHPD::DoHeal() {
  if (isDead || use_in_two_players_mode) return;
  if (hp >= max_hp) {
    if (GameInventoryPanel* panel = GameInventoryPanel::instance.get()) panel->AddCoins(kCoinsForNeedlessHeal);
    return;
  }
  if (heal_Particle) world().Instantiate(heal_Particle, transform().position(), 0);
  hp = max_hp;
  if (GlobalVariables::sound && heal_sound) world().System<engine::AudioSystem>().PlayOnce(heal_sound);
  RemoveStuckEnemyArrows();
}

void PlayerHPD::DoHeal(float bullet_velocity_x) {
  if (isDead) return;
  if (!use_in_two_players_mode) {
    DoHeal();
    return;
  }
  // The healing helmet of a duel player answers only the opponent's shots: it clears the stuck
  // arrows and leaves the health alone.
  const auto* duel = dynamic_cast<const PlayerWeaponController_TwoPlayers*>(player_weapon_controller.get());
  const bool left = duel && duel->player_number == 1;
  // Player 1 is answered by shots flying toward negative x, the other player by shots toward
  // positive x: a velocity of -300 counts for player 1 only.
  const bool from_opponent = left ? bullet_velocity_x < 0 : bullet_velocity_x > 0;
  if (from_opponent && hp < max_hp) RemoveStuckEnemyArrows();
}

// The new health also becomes the new maximum: 10 of 10 plus 5 gives 15 of 15, and later heals
// refill to 15.
void PlayerHPD::AddHealth(float value) {
  if (use_in_two_players_mode) return;
  hp += value;
  max_hp = hp;
}

}  // namespace game
