#pragma once
// A computer spearman: waits, takes the archer's aim, turns its body to the launch angle, holds,
// and throws; the throw animation lets the spear go at its release frame and a new spear comes
// to hand just before it ends. The next wait starts at the release.
#include <memory>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"

namespace game {

class EnemySpearmanAiming : public engine::Component {
 public:
  engine::Ref<engine::GameObject> r_arm_part;
  engine::Ref<engine::GameObject> head, body;
  engine::Ref<engine::GameObject> spear;
  engine::ObjectTemplate bullet;
  engine::Ref<engine::GameObject> rotate_point;
  engine::Ref<engine::Animator> anim;
  std::shared_ptr<const engine::AnimationClip> spear_throw_anim;
  float minShotDelay = 1, maxShotDelay = 3;
  std::vector<const engine::AudioClip*> lunching_arrow_sound;
  bool is_Dead = false;

  // The state of the current throw, readable so the aim can be checked.
  engine::Ref<engine::GameObject> target;
  float previousAngle = 0, angle = 0;
  float power = 0;
  float distance = 0;
  float startTime = 0;
  float time_between_shots = 0;
  bool is_frozen = false;
  bool show_spear_after_freeze = false;
  engine::Ref<engine::GameObject> spearInstance;
  engine::Vec2 directionVector{1, 0};

  void Awake() override;
  void Start() override;

  void StartShooting();
  void FindAngleAndPower();
  void RotateHandsAndBow(float a);
  void LaunchSpear();
  void LaunchSimpleSpear();
  float GetPowerOffset() const;
  void ShowSpear();
  void KillEnemy();
  void ReleaseSpearAfterDeath();
  void Freeze();
  void UnFreeze();

 private:
  engine::Routine Aiming();
  bool PlayerIsDead() const;
  // Ends every step of the cycle in flight, so that a cycle started now is the only one.
  void StopCycle();
};

}  // namespace game
