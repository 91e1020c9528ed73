#pragma once
// The spear in the player's hands: the drag only chooses the direction, every spear leaves with
// the full-pull force. Releasing starts the throw animation, whose release key frame creates
// the spear; a new one is in the hand when the animation is nearly over. Spears 10 and 11 arm a
// power throw while the drag is held, as power bows do.
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/particle_system.hpp"

namespace game {

class PlayerWeaponController;

class PlayerAimingSpear : public engine::Component {
 public:
  engine::Ref<PlayerWeaponController> player_weapon_controller;
  engine::Ref<engine::GameObject> r_arm_part;
  engine::Ref<engine::GameObject> head;
  engine::Ref<engine::GameObject> body;
  engine::Vec2 directionVector{1, 0};
  engine::Vec2 fingerVector;
  engine::Vec2 previous_fingerVector;
  engine::Vec2 vDistance;
  engine::Vec2 force;
  // Where the held spear's preview starts; the power glow hangs here.
  engine::Ref<engine::GameObject> arrow;
  engine::Ref<engine::GameObject> spear;
  engine::ObjectTemplate spear_bullet;
  engine::Ref<engine::GameObject> spearInstance;
  bool is_Dead = false;
  // The duel's right player: a mirrored rig that throws to the left.
  bool mirrored = false;
  float angle = 0;
  float power = 0;
  float distance = 0;
  engine::Ref<engine::Animator> anim;
  // The throw clip; its length sets the reload.
  std::string spear_throw_anim = "throw_spear";
  bool can_throw_spear = false;
  engine::ObjectTemplate power_bullet;
  float base_arrow_holding_time = 0;
  float second_base_arrow_holding_time = 0;
  float current_arrow_holding_time = 0;
  float second_current_arrow_holding_time = 0;
  bool power_arrow_activated = false;
  engine::Ref<engine::ParticleSystem> power_arrow_activate_effect;
  const engine::AudioClip* power_arrow_sound = nullptr;
  bool spear_was_not_shown = false;

  void Awake() override;

  void Init();
  void LoadPowerArrowEffect();
  void RotateAimingBlog(engine::Vec2 pos1, engine::Vec2 pos2);
  void Rotating(engine::Vec2 pos2);
  void PowerArrorTimer();
  void StartPowerArrow();
  void SetPowerArrow();
  void LaunchSpear();
  void LaunchSimpleSpear();
  void LaunchPowerArrow();
  void ShowSpear();
  void ShowSpearAfterFreeze();
  void KillPlayer();
  void ReleaseSpearAfterDeath();
  void DeactivatePowerEffects();
  void DeactivatePowerArrow();
  void DeactivatePowerArrow2();
  // A weapon change before the throw's release key frame: the throw never comes, so the spear
  // stays in hand and can be thrown again.
  void CancelThrow();

 protected:
  // What the duel's thrower does differently: it counts nothing, and its projectile turns
  // harmful to players once clear of the thrower.
  virtual void CountThrow();
  virtual void Thrown(engine::GameObject& /*projectile*/) {}

 private:
  engine::GameObject* Throw(const engine::ObjectTemplate& tmpl);
  void FinishThrow();
  bool SpearInHand() const;
  void RestartHold();

  // Released, waiting for the animation's release key frame.
  bool throw_pending_ = false;
};

}  // namespace game
