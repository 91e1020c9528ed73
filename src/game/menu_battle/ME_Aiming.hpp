#pragma once
// A light archer of the menu's battle: waits 1 to 3 s, picks an angle above the line to its
// fixed target point, solves the arc, turns and draws over half a second and looses a menu
// arrow. The left archer faces right and shoots up to the right; the right one faces left.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/line_renderer.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class ME_Aiming : public engine::Component {
 public:
  engine::Ref<engine::GameObject> R_arm, L_arm;
  engine::Ref<engine::GameObject> R_arm_part;
  engine::Ref<engine::GameObject> head;
  engine::Ref<engine::GameObject> L_arm_part;
  engine::Ref<engine::GameObject> bow;
  engine::Ref<engine::GameObject> bow_point;
  engine::Ref<engine::SpriteRenderer> R_arm_spr_rnd;
  engine::Ref<engine::LineRenderer> bowstring;
  float k = 0;
  engine::Ref<engine::GameObject> arrow;
  engine::ObjectTemplate bullet;
  float previousAngle = 0, angle = 0;
  float power = 0;
  float startTime = 0;
  float offset = 0;
  float distance = 0;
  bool is_Dead = false;
  std::vector<const engine::AudioClip*> lunching_arrow_sound;
  float target_x = 0, target_y = 0;
  bool is_left_enemy = false;

  void Awake() override;
  void Start() override;

  void StartShooting();
  void FindAngleAndPower();
  void RotateHandsAndBow(float a, float d);
  void LaunchingArrow();
  void ResetBowString();
  void Reset_R_arm_part();
  void KillEnemy();
  void ReleaseBow();
  void ReleaseArrow();
  // For animation events only.
  void PauseGame();
  void DestroyEnemy();

 private:
  engine::Routine Aiming();
};

}  // namespace game
