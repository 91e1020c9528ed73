#pragma once
// A computer mage: on a random rhythm it plays an attack whose casting frame throws one or two
// fireballs on an arc at the player; against a threatening arrow it raises its energy shield or
// teleports to another height. A frozen mage does none of these until it thaws.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class E_ArrowDetector;
class E_EnergyShield;
class E_hp;

class E_mageAttack : public engine::Component {
 public:
  engine::Ref<engine::GameObject> fireball_spawn_point;
  engine::ObjectTemplate fireball;
  float minShotDelay = 2, maxShotDelay = 4;
  bool make_two_shots = false;
  engine::Ref<E_ArrowDetector> arrow_detector;
  bool use_shield = false;
  engine::Ref<E_EnergyShield> e_energy_shield;
  float shield_life_time = 0;
  float shield_reload_time = 0;
  bool shield_is_reflects_arrows = false;
  bool use_teleport = false;
  float teleport_reload_time = 0;
  bool use_continuous_teleport = false;
  float continuous_teleport_reload_time = 0;
  float continuous_teleport_duraction = 0;
  engine::ObjectTemplate teleport_start_particles;
  engine::Ref<engine::Rigidbody2D> staff_rgb;
  engine::Ref<engine::Rigidbody2D> L_arm_part_rgb;

  // The state of the current attack and skills, readable so they can be checked.
  engine::Ref<engine::GameObject> target;
  engine::Ref<E_hp> hp;
  float angle = 0;
  float power = 0;
  bool is_attacking = false;
  bool shield_is_reload = false;
  bool teleport_is_reload = false;
  float continuous_teleport_time = 0;
  bool is_mage_make_first_attack = false;

  void Awake() override;
  void Start() override;

  void StartAttack();
  void PlayAttackAnim();
  void IsAttackingSetFalse() { is_attacking = false; }
  void Attack();
  void FindAngleAndPower();
  void LaunchingArrow();
  float GetPowerOffset() const;
  void UseShield();
  void UseTeleport();
  void ReloadShield() { shield_is_reload = true; }
  void Teleport();
  void StartReloadTeleport();
  void ReloadTeleport() { teleport_is_reload = true; }
  void ReloadContinuousTeleport() { teleport_is_reload = true; }
  void KillEnemy();
  void ReleaseStaff();

 private:
  engine::Routine ContinuousTeleportWindow();
  bool PlayerIsDead() const;
  bool IsDead() const;
  bool IsFrozen() const;
  void SetAnimTrigger(const char* trigger);
  engine::GameObject* Throw(engine::Vec2 force);
};

}  // namespace game
