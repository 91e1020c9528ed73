#pragma once
// Turns a drag into a bow shot: angle and power, the archer's pose and drawn string, the preview,
// and on release the arrow (or arrows) pushed off with a force. Holding the drawn bow long
// enough with a power bow arms a power arrow for the next shot.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/line_renderer.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class PlayerWeaponController;

class PlayerAimingBow : public engine::Component {
 public:
  engine::Ref<PlayerWeaponController> player_weapon_controller;
  engine::Ref<engine::GameObject> R_arm, L_arm;
  engine::Ref<engine::GameObject> R_arm_part, L_arm_part;
  engine::Ref<engine::GameObject> head;
  engine::Ref<engine::GameObject> bow;
  engine::Ref<engine::GameObject> bow_point;
  bool isAiming = false;
  engine::Vec2 directionVector{1, 0};
  engine::Vec2 fingerVector;
  engine::Vec2 previous_fingerVector;
  engine::Vec2 vDistance;
  engine::Vec2 force;
  engine::Ref<engine::SpriteRenderer> R_arm_spr_rnd;
  engine::Ref<engine::LineRenderer> bowstring;
  float k = 0;
  engine::Ref<engine::GameObject> arrow;
  std::vector<engine::ObjectTemplate> bullets;
  engine::Ref<engine::GameObject> bulletInstance;
  bool is_Dead = false;
  bool arrow_is_active = false;
  float angle = 0;
  float power = 0;
  float distance = 0;
  float offset = 0;
  float D = 0, deg = 0, required_angle = 0;
  std::vector<engine::ObjectTemplate> power_bullets;
  float base_arrow_holding_time = 0;
  float second_base_arrow_holding_time = 0;
  float current_arrow_holding_time = 0;
  float second_current_arrow_holding_time = 0;
  bool power_arrow_activated = false;
  engine::Ref<engine::ParticleSystem> power_arrow_effect;
  engine::Ref<engine::ParticleSystem> power_arrow_activate_effect;
  const engine::AudioClip* power_arrow_sound = nullptr;

  void Awake() override;

  void Init();
  void LoadPowerArrowEffect();
  void RotateAimingBlog(engine::Vec2 pos1, engine::Vec2 pos2);
  void Moving(engine::Vec2 pos1, engine::Vec2 pos2);
  void Rotating(engine::Vec2 pos2);
  void LunchArrow();
  void LaunchSimpleArrow();
  void LaunchPowerArrow();
  void PowerArrorTimer();
  void StartPowerArrow();
  void SetPowerArrow();
  void DeactivatePowerEffects();
  void DeactivatePowerArrow();
  void ResetBowString();
  void Reset_R_arm_part();
  void KillPlayer();
  void ReleaseBowAfterDeath();
  void ReleaseArrowAfterDeath();

 private:
  // Creates an arrow at the nocked arrow and pushes it once with `push` as a force.
  engine::GameObject* Shoot(const engine::ObjectTemplate& tmpl, engine::Vec2 push);
  int CurrentArrowKind() const;
  void RestartHold();
  void SetStringMiddle(float x, float y);
  float BowPointYInRightArm() const;
};

}  // namespace game
