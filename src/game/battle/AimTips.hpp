#pragma once
// The aiming help while the player drags: a guide line from where the drag began to the finger,
// or a row of dots predicting the flight up to the first obstacle.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/line_renderer.hpp"

namespace game {

class AimTips : public engine::Component {
 public:
  static inline engine::Ref<AimTips> instance;

  engine::Ref<engine::GameObject> point_1, point_2;
  engine::Ref<engine::LineRenderer> line_rnd;
  bool is_line_active = false;
  int numOfTrajectoryPoints = 7;
  std::vector<engine::Ref<engine::GameObject>> trajectoryPoints;
  engine::ObjectTemplate TrajectoryPointPrefeb;
  engine::ObjectTemplate TrajectoryPointPrefeb_red;
  engine::Vec3 start_pos;
  float vDistance = 0;
  float previous_distance = 0;
  bool is_TrajectoryPoints_active = false;
  engine::Vec2 force;
  engine::Vec2 previous_directionVector;
  bool show_line = false;
  bool show_trajectory = false;
  bool use_red_line = false;
  int shield_layer = -1;

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;

  void ShowAimingTip(engine::Vec2 pos, float distance, engine::Vec2 direction, engine::Vec2 arrow_pos);
  void BonusTrajectory_Activate(int value);
  void BonusTrajectory_Dectivate();
  void ActivateRedLines() { use_red_line = true; }
  void DeactivateRedLines();

  void CreateTrajectoryPoints();
  void DeactivateTrajectoryPoints();
  void ActivateTrajectoryPoints();
  void ShowLine(engine::Vec2 pos, float distance);
  void ActivatePoits(engine::Vec2 pos);
  void DeactivatePoits();
  void ShowTrajectoryPoints(float distance, engine::Vec2 direction, engine::Vec2 arrow_pos);
  void setTrajectoryPoints(engine::Vec2 pStartPosition, engine::Vec2 pVelocity);

  // How many dots the last path showed before it met an obstacle.
  int VisibleDotCount() const;

 private:
  bool PointerReleased() const;
  bool InsideAnObstacle(engine::Vec2 point) const;
};

}  // namespace game
