#pragma once
// A swordsman: walks (with a shield) or runs up to just in front of the player along a straight
// tween, then swings every second until one of them dies. A lost shield makes it run; a freeze
// holds it where it is and the thaw takes the approach up again. Only one swing chain ever runs.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class E_hp;

class SwordsmanMove : public engine::Component {
 public:
  engine::Ref<E_hp> hp;
  std::vector<const engine::AudioClip*> attack_sounds;
  float walk_speed = 1, run_speed = 1;
  bool with_shield = false;
  engine::Ref<engine::Rigidbody2D> sword_rgb, shield_rgb;
  engine::Ref<engine::Rigidbody2D> L_arm_part, R_arm_part;
  engine::Ref<engine::Collider2D> sword_capsule_coll_2d;
  bool sword_in_right_hand = true;
  // How long a dropped sword or shield lies before it goes.
  float released_lifetime = 6;

  void Awake() override;
  void Start() override;

  void Walk();
  void Run();
  void StartAttack();
  void ActivateSwordCollider();
  void Attack();
  void Attack_with_shield();
  void RepeatAttack();
  void BreakShield();
  void StopMove();
  void Freeze();
  void UnFreeze();
  void KillEnemy();
  void ReleaseSword();
  void ReleaseShield();

  bool isMoving() const { return move_id_ != 0; }

 private:
  bool IsDead() const;
  bool IsFrozen() const;
  bool PlayerIsDead() const;
  void MoveTo(float x, float duration, void (SwordsmanMove::*on_arrival)());
  void Approach();
  void Swing();
  void PlayAttackSound();
  void LeaveTheField();

  float target_pos_x = 0;
  int move_id_ = 0;
};

}  // namespace game
