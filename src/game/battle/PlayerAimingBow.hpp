#pragma once
// The battle's bow: each drag from the weapon controller poses the archer (BowAiming), and on
// release the arrow of the selected kind (or a fan of them) leaves with the launch force, counted
// and paid for. Holding the drawn bow long enough with a power bow arms a power arrow for the
// next shot.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/particle_system.hpp"
#include "game/battle/BowAiming.hpp"

namespace game {

class PlayerWeaponController;

class PlayerAimingBow : public BowAiming {
 public:
  PlayerAimingBow();

  engine::Ref<PlayerWeaponController> player_weapon_controller;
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
  void LunchArrow();
  void LaunchSimpleArrow();
  void LaunchPowerArrow();
  void PowerArrorTimer();
  void StartPowerArrow();
  void SetPowerArrow();
  void DeactivatePowerEffects();
  void DeactivatePowerArrow();
  // A pull given up: the string back, the arrow off the string, the hand at rest; no shot.
  void LowerBow();

 protected:
  // What the duel's bow does differently: whose selection it reads, what a shot costs and what
  // becomes of the arrows once they have left.
  virtual int CurrentArrowKind() const;
  virtual void CountArrows(int count);
  virtual void SpendArrow(int kind);
  // Every arrow of one release, the first one first.
  virtual void Launched(const std::vector<engine::GameObject*>& /*shots*/, bool /*power_shot*/) {}

 private:
  void RestartHold();
};

}  // namespace game
