/*
 * Holds the player's hit points and a single current status, with one time field for each status
 * that can wear off. Damage, status changes and healing each have their own entry points, and they
 * all work on the same hp and current_state. References to the rig, helmet and weapon controller
 * start empty, so they have to be filled before use.
 */
#pragma once
// The player's health and status. Statuses use fixed times and rates, a sword always kills, and
// a heal restores full health (or pays 5 coins when there is nothing to heal).
#include <cstdint>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class HelmetController;
class P_Dead;
class PlayerWeaponController;

class PlayerHPD : public engine::Component {
 public:
  // One value at a time: the player cannot be both on fire and frozen, and taking a new status
  // replaces the old one in current_state.
  enum class states : int32_t { normal = 0, on_fire = 1, frozen = 2, poisoned = 3 };

  engine::ObjectTemplate heal_Particle;
  // Starts equal to max_hp, so a new player is at full health; a change to one default needs the
  // same change to the other.
  float hp = 10;
  float max_hp = 10;
  states current_state = states::normal;
  engine::Ref<engine::Animator> anim;
  float birning_time = 0, freezing_time = 0, poisoning_time = 0;
  engine::Ref<engine::GameObject> poison;
  engine::Ref<engine::GameObject> body_trs;
  std::vector<engine::Ref<engine::SpriteRenderer>> body_sprites;
  const engine::AudioClip* heal_sound = nullptr;
  bool isDead = false;
  engine::Ref<HelmetController> helmet;
  engine::Ref<P_Dead> p_dead;
  engine::Ref<PlayerWeaponController> player_weapon_controller;
  bool use_in_two_players_mode = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void TakeDamage(engine::GameObject& body_part, engine::GameObject& blade, float arrow_z, float damage,
                  int damage_type);
  void TakeDamageFromSword(engine::GameObject& body_part, engine::Vec2 point, float arrow_z, float damage,
                           int damage_type);
  void TakeExplosionDamage();
  void Dead();
  void ChangeEnemyState(int damage_type);
  void BurnEnemy();
  void InstantlyBurnEnemy();
  void UnBurnEnemy();
  void TakeDamageFromFire(float damage);
  void InstantlyFreezeEnemy();
  void FreezeEnemy();
  void UnFreezeEnemy();
  void PoisonEnemy();
  void UnPoisonEnemy();
  void TakeDamageFromPoison(float damage);
  void DoHeal();
  void DoHeal(float bullet_velocity_x);
  void AddHealth(float value);

  // Read from current_state alone. PlayerWeaponController keeps its own is_frozen flag, set by its
  // Freeze and UnFreeze, so writing the status does not by itself stop the aiming.
  bool isFrozen() const { return current_state == states::frozen; }

 private:
  void SetBodySprites(bool ice);
  engine::GameObject* AttachToBody(const engine::ObjectTemplate& effect);
  void RemoveStuckEnemyArrows();
};

}  // namespace game
