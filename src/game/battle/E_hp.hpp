/*
 * Declares the state that decides when an enemy dies, while E_dead carries the death out and sets
 * isDead. Hits arrive through TakeDamage and TakeExplosionDamage, and Update ends a status when
 * its time is up. The frozen state also selects the kind of death, so it has to last until the
 * death call.
 */
#pragma once
// An enemy's health and status (burning, frozen, poisoned): applies hits, keeps the headshot
// statistics and decides how the enemy dies.
#include <cstdint>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class EnemyAimingD;
class SwordsmanMove;
class EnemySpearmanAiming;
class E_dead;

class E_hp : public engine::Component {
 public:
  enum class types_of_enemies : int32_t { archer = 0, swordsman = 1, mage = 2, spearman = 3 };
  enum class states : int32_t { normal = 0, on_fire = 1, frozen = 2, poisoned = 3 };

  types_of_enemies enemy_type = types_of_enemies::archer;
  // May be 0 or less on a frozen enemy that is not yet dead, so test isDead to learn whether it
  // has died.
  float hp = 1;
  states current_state = states::normal;
  engine::Ref<engine::Animator> anim;
  bool isDead = false;
  engine::Ref<EnemyAimingD> enemy_aiming;
  engine::Ref<SwordsmanMove> swordsman_move;
  engine::Ref<EnemySpearmanAiming> enemy_aiming_spearman;
  engine::Ref<E_dead> e_dead;
  // Seconds left of each status; only the timer that matches current_state runs down.
  float birning_time = 0, freezing_time = 0, poisoning_time = 0;
  engine::Ref<engine::GameObject> poison;
  // Parent for attached effects; without it none are made.
  engine::Ref<engine::GameObject> body_trs;
  std::vector<engine::Ref<engine::SpriteRenderer>> body_sprites;

  void Awake() override;
  void Update() override;

  void TakeDamage(engine::GameObject& body_part, engine::GameObject& blade, float arrow_z, float damage,
                  int damage_type);
  void TakeExplosionDamage();
  void Dead();
  void ChangeEnemyState(int damage_type);
  void BurnEnemy();
  void InstantlyBurnEnemy();
  void UnBurnEnemy();
  void TakeDamageFromFire(float damage);
  void FreezeEnemy();
  void InstantlyFreezeEnemy();
  void UnFreezeEnemy();
  void PoisonEnemy();
  void UnPoisonEnemy();
  void TakeDamageFromPoison(float damage);
  void CheackArrowHit(engine::GameObject& b_part, float dmg);

  bool isFrozen() const { return current_state == states::frozen; }

 private:
  // Swaps the body's looks; a spearman's first sprite has a look of its own.
  void SetBodySprites(bool ice);
  engine::GameObject* AttachToBody(const engine::ObjectTemplate& effect);
};

}  // namespace game
