#pragma once
// The archer's bow as the player's aiming components pose it: the rig, the drag measured into a
// power, the drawn string, the arms and bow turned to the shot angle, the preview fed, and the
// launch force. The battle's bow and the tutorial's share these formulas; each decides for
// itself when to aim and what to shoot.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/line_renderer.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class BowAiming : public engine::Component {
 public:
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
  // The duel's right player: a rig mirrored in x that shoots to the left. Its pull is measured
  // the other way round and its angle negated, so the pose formulas stay those of the left.
  bool mirrored = false;

  void Awake() override;

  void Moving(engine::Vec2 pos1, engine::Vec2 pos2);
  void Rotating(engine::Vec2 pos2);
  void ResetBowString();
  void Reset_R_arm_part();
  void KillPlayer();
  void ReleaseBowAfterDeath();
  void ReleaseArrowAfterDeath();

 protected:
  static constexpr float kMinLaunchPower = 71.0f;  // a drag of half a unit

  // The highest shot angle differs between the battle's bow and the tutorial's.
  explicit BowAiming(float max_angle) : max_angle_(max_angle) {}

  // The string's three points and the rig ratio k, once the rig is in place.
  void InitRig();
  // The pull v = drag start - finger: fingerVector (normalised), vDistance (clamped to a full
  // pull) and power.
  void MeasurePull(engine::Vec2 v);
  bool Drawn() const { return power >= kMinLaunchPower; }
  // A new drag measured and, once drawn, posed; an unchanged drag is ignored.
  void AimFromDrag(engine::Vec2 pos1, engine::Vec2 pos2);
  // Nocks the arrow if it is not shown yet, draws the string and poses the rig.
  void Pose(engine::Vec2 pos1, engine::Vec2 pos2);
  // The string's middle back from the draw, where a release leaves it.
  void UndrawString();
  void HideNockedArrow();
  // |F| = 142 |vDistance|^2 along the shot direction.
  engine::Vec2 LaunchForce() const;
  // Creates an arrow at the nocked arrow and pushes it once with `push` as a force.
  engine::GameObject* Shoot(const engine::ObjectTemplate& tmpl, engine::Vec2 push);
  void SetStringMiddle(float x, float y);

 private:
  float BowPointYInRightArm() const;

  const float max_angle_;
};

}  // namespace game
