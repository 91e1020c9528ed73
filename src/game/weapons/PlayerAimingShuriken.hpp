#pragma once
// The shuriken and the axe in the player's hands, aimed and thrown by one component. The
// shuriken leaves with the full-pull force; the axe with the bow's force law and a spin chosen
// from an estimate of its flight time, so that it arrives blade first.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"

namespace game {

class PlayerWeaponController;

class PlayerAimingShuriken : public engine::Component {
 public:
  static constexpr int kEstimateSamples = 300;

  engine::Ref<PlayerWeaponController> player_weapon_controller;
  engine::Ref<engine::GameObject> r_arm_part;
  engine::Ref<engine::GameObject> head, body;
  engine::Vec2 directionVector{1, 0};
  engine::Vec2 fingerVector;
  engine::Vec2 previous_fingerVector;
  engine::Vec2 vDistance;
  engine::Vec2 force;
  engine::Ref<engine::GameObject> shuriken_aiming_start_point;
  engine::Ref<engine::GameObject> shuriken, axe;
  engine::Ref<engine::GameObject> axe_aiming_start_point;
  engine::ObjectTemplate shuriken_bullet, axe_bullet;
  engine::Ref<engine::GameObject> shurikenInstance;
  bool is_Dead = false;
  // The duel's right player: a mirrored rig that throws to the left.
  bool mirrored = false;
  float angle = 0;
  float power = 0;
  float distance = 0;
  engine::Ref<engine::Animator> anim;
  // The throw clip of both weapons; its length sets the reload.
  std::string shuriken_throw_anim = "throw_shuriken";
  bool can_throw_shuriken = false;
  bool shuriken_was_not_shown = false;
  // Markers along the axe's estimated path; the estimate needs none of them.
  std::vector<engine::Ref<engine::GameObject>> trajectoryPoints;
  engine::ObjectTemplate TrajectoryPointPrefeb;
  engine::Vec2 q_pos;

  void Awake() override;
  void Start() override;

  void Init();
  void RotateAimingBlog(engine::Vec2 pos1, engine::Vec2 pos2);
  void Rotating(engine::Vec2 pos2);
  void LaunchShuriken();
  void LaunchSimpleShuriken();
  void LaunchSimpleAxe();
  // Seconds until a body leaving `pStartPosition` with the launch force `pVelocity` meets a
  // solid obstacle or a hit zone; 6.1 when nothing is met within the samples.
  float GetTime(engine::Vec2 pStartPosition, engine::Vec2 pVelocity);
  void ShowShuriken();
  void ShowShurikenAfterFreeze();
  void KillPlayer();
  void ReleaseAxeAfterDeath();
  void ReleaseShurikenAfterDeath();
  void CreateTrajectoryPoints();
  // A weapon change before the throw's release key frame: the throw never comes, so the weapon
  // stays in hand and can be thrown again.
  void CancelThrow();

 protected:
  // What the duel's thrower does differently: it counts nothing, and its projectile turns
  // harmful to players once clear of the thrower.
  virtual void CountThrow();
  // The shuriken's clockwise spin.
  virtual float ShurikenSpin() const { return -360.0f; }
  virtual void Thrown(engine::GameObject& /*projectile*/) {}

 private:
  bool AxeInHand() const;
  float Forwards(float torque) const;
  bool ShurikenInHand() const;
  // The held weapon goes, the thrown one comes: the count, the sound and the reload.
  void FinishThrow();
  void ShowHeldWeapon();
  bool StopsTheAxe(engine::Vec2 point);

  bool throw_pending_ = false;
};

}  // namespace game
