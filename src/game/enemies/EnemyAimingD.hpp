#pragma once
// A computer archer: waits, picks a launch angle above the line to the player, solves the arc
// for the launch speed, turns and draws over half a second, and looses an arrow whose speed
// carries a random error. A wounded archer, or one facing a player who keeps losing, aims worse.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/line_renderer.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class EnemyAimingD : public engine::Component {
 public:
  engine::Ref<engine::GameObject> R_arm, L_arm;
  engine::Ref<engine::GameObject> R_arm_part, L_arm_part;
  engine::Ref<engine::GameObject> head;
  engine::Ref<engine::GameObject> bow;
  engine::Ref<engine::GameObject> bow_point;
  engine::Ref<engine::SpriteRenderer> R_arm_spr_rnd;
  engine::Ref<engine::LineRenderer> bowstring;
  engine::Ref<engine::GameObject> arrow;
  engine::ObjectTemplate bullet;
  float minShotDelay = 1, maxShotDelay = 3;
  std::vector<const engine::AudioClip*> lunching_arrow_sound;
  bool with_apple = false;
  bool is_frozen = false;

  // The state of the current shot, readable so the aim can be checked.
  float k = 0;
  engine::Ref<engine::GameObject> target;
  float previousAngle = 0, angle = 0;
  float power = 0;
  float distance = 0;
  float startTime = 0;
  float offset = 0;
  float time_between_shots = 0;
  bool is_Dead = false;
  bool miss_offset = false;

  void Awake() override;
  void Start() override;

  void StartShooting();
  void FindAngleAndPower();
  void RotateHandsAndBow(float a, float d);
  void LaunchingArrow();
  float GetPowerOffset() const;
  void ResetBowString();
  void Reset_R_arm_part();
  void KillEnemy();
  void ReleaseBow();
  void ReleaseArrow();
  void Freeze() { is_frozen = true; }
  void UnFreeze();
  bool isFrozen() const { return is_frozen; }
  void SetMissOffset() { miss_offset = true; }

 private:
  engine::Routine Aiming();
  bool PlayerIsDead() const;
  // Detaches a held piece and lets it fall with the velocity of the part that held it.
  void Release(engine::Ref<engine::GameObject> piece, engine::Ref<engine::GameObject> holder);
};

}  // namespace game
