/*
 * Shows a guide line or a row of predicted flight dots while the player aims, and hides both on
 * release. Start picks the mode from the global setting; after that ShowAimingTip takes the
 * current pull and Update watches for the release. Dots are created inactive as a row, then moved
 * and switched on or off as the aim changes. The row has to be rebuilt for a new length or
 * template to take effect.
 */
#include "game/battle/AimTips.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
using engine::Vec2;

constexpr int kDefaultDots = 7;
constexpr float kDotsFromPull = 4.2f;  // shorter pulls show no dots
constexpr float kAimTipsPowerPerUnit = 142.0f;
constexpr float kAimTipsForceToSpeed = 202.0f;
constexpr float kFirstDotTime = 0.1f, kDotTimeStep = 0.05f;
constexpr float kDotDepth = 2.0f;
// The width formula reaches zero at a distance of 7, so pulls have to stay below that.
constexpr float kLineWidthBase = 7.0f, kLineWidthDivisor = 12.0f;
constexpr int kTipDots = 1, kTipLine = 2;
}  // namespace

void AimTips::Start() {
  shield_layer = engine::Layers::NameToLayer("Shield");
  show_trajectory = GlobalVariables::aiming_tip == kTipDots;
  show_line = GlobalVariables::aiming_tip == kTipLine;
  if (show_trajectory) CreateTrajectoryPoints();
  if (show_line && line_rnd) line_rnd->sortingLayerName = "Backgrond";
}

bool AimTips::PointerReleased() const {
  const engine::Input& input = world().System<engine::Input>();
  if (input.GetMouseButtonUp(0)) return true;
  for (int i = 0; i < input.touchCount(); ++i) {
    const engine::TouchPhase phase = input.GetTouch(i).phase;
    // A cancelled touch counts as a release too, or the tips would stay up after an interrupted
    // drag.
    if (phase == engine::TouchPhase::kEnded || phase == engine::TouchPhase::kCanceled) return true;
  }
  return false;
}

void AimTips::Update() {
  if (!PointerReleased()) return;
  DeactivatePoits();
  DeactivateTrajectoryPoints();
}

void AimTips::ShowAimingTip(Vec2 pos, float distance, Vec2 direction, Vec2 arrow_pos) {
  if (show_line) ShowLine(pos, distance);
  if (distance > kDotsFromPull && show_trajectory) {
    ShowTrajectoryPoints(distance, direction, arrow_pos);
  } else {
    DeactivateTrajectoryPoints();
  }
}

void AimTips::CreateTrajectoryPoints() {
  // The old dots go: every gear bonus remakes the row, and the menu's shop does so often.
  for (auto& dot : trajectoryPoints) {
    if (dot) world().Destroy(dot.get());
  }
  trajectoryPoints.clear();
  // The template is chosen only here, so a changed use_red_line swaps the dots at the next
  // rebuild. With an empty template the row stays empty and the loops over it do nothing.
  const engine::ObjectTemplate& tmpl = use_red_line ? TrajectoryPointPrefeb_red : TrajectoryPointPrefeb;
  if (!tmpl) return;
  for (int i = 0; i < numOfTrajectoryPoints; ++i) {
    engine::GameObject* dot = world().Instantiate(tmpl);
    if (!dot) continue;
    dot->SetActive(false);
    trajectoryPoints.emplace_back(dot);
  }
}

void AimTips::DeactivateTrajectoryPoints() {
  for (auto& dot : trajectoryPoints) {
    if (dot) dot->SetActive(false);
  }
  is_TrajectoryPoints_active = false;
}

void AimTips::ActivateTrajectoryPoints() {
  for (auto& dot : trajectoryPoints) {
    if (dot) dot->SetActive(true);
  }
  is_TrajectoryPoints_active = true;
}

// Puts both ends at the start of the drag. ShowLine then moves just the second marker and line
// point 1, so the first end stays where the drag began until DeactivatePoits clears the flag.
void AimTips::ActivatePoits(Vec2 pos) {
  for (auto* marker : {point_1.get(), point_2.get()}) {
    if (!marker) continue;
    marker->SetActive(true);
    marker->transform().SetPosition({pos, marker->transform().position().z});
  }
  if (line_rnd) line_rnd->SetPositions({{pos, 0}, {pos, 0}});
  is_line_active = true;
}

void AimTips::DeactivatePoits() {
  if (point_1) point_1->SetActive(false);
  if (point_2) point_2->SetActive(false);
  if (line_rnd) line_rnd->SetPositionCount(0);
  is_line_active = false;
}

void AimTips::ShowLine(Vec2 pos, float distance) {
  if (!is_line_active) ActivatePoits(pos);
  if (point_2) point_2->transform().SetPosition({pos, point_2->transform().position().z});
  if (line_rnd && line_rnd->positionCount() >= 2) {
    line_rnd->SetPosition(1, {pos, 0});
    // Thins as the pull grows: 0.54 at half a unit, 0.083 at a full pull.
    line_rnd->startWidth = line_rnd->endWidth = (kLineWidthBase - distance) / kLineWidthDivisor;
  }
}

// The launch speed grows with the square of the pull: with a direction of length 1, a pull of 5
// gives 25 * 142 / 202, about 17.6.
void AimTips::ShowTrajectoryPoints(float distance, Vec2 direction, Vec2 arrow_pos) {
  if (!show_trajectory) return;
  if (direction == previous_directionVector && distance == previous_distance) return;
  if (!is_TrajectoryPoints_active) ActivateTrajectoryPoints();
  // The bow's launch force over the force-to-speed factor of the projectiles.
  force = direction * (distance * distance * kAimTipsPowerPerUnit / kAimTipsForceToSpeed);
  setTrajectoryPoints(arrow_pos, force);
  previous_directionVector = direction;
  previous_distance = distance;
}

// Obstacles are solid colliders: trigger areas and the archer's own held pieces (bow, nocked
// arrow) never cut the preview, and neither do shields.
bool AimTips::InsideAnObstacle(Vec2 point) const {
  const int own_pieces = engine::Layers::NameToLayer("PlayerPieces");
  for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(world(), point)) {
    if (c->isTrigger() || c->layer() == shield_layer || c->layer() == own_pieces) continue;
    return true;
  }
  return false;
}

void AimTips::setTrajectoryPoints(Vec2 pStartPosition, Vec2 pVelocity) {
  start_pos = {pStartPosition, 0};
  const float s = pVelocity.Length();
  const float a = std::atan2(pVelocity.y, pVelocity.x);
  // Only gravity's length is used, and the path below takes it as pointing straight down.
  const float g = world().System<engine::PhysicsWorld>().gravity().Length();
  bool blocked = false;
  for (int k = 0; k < static_cast<int>(trajectoryPoints.size()); ++k) {
    engine::GameObject* dot = trajectoryPoints[k].get();
    if (!dot) continue;
    // Dots past the obstacle may still be on from an earlier path, so they are switched off one by
    // one.
    if (blocked) {
      dot->SetActive(false);
      continue;
    }
    // Dot 2 has t = 0.1 + 0.05 * 2 = 0.2; with a level speed of 10 and a gravity of 10 it sits 2
    // to the side and 0.5 * 10 * 0.04 = 0.2 below the start.
    const float t = kFirstDotTime + kDotTimeStep * k;
    const Vec2 at{pStartPosition.x + s * t * std::cos(a), pStartPosition.y + s * t * std::sin(a) - 0.5f * g * t * t};
    dot->transform().SetPosition({at, kDotDepth});
    // Turns the dot along the velocity at time t, whose vertical part has lost t * g.
    if (use_red_line) dot->transform().SetRotation(engine::math::AngleDeg({pVelocity.x, pVelocity.y - t * g}));
    dot->SetActive(true);
    if (InsideAnObstacle(at)) {
      dot->SetActive(false);
      blocked = true;
    }
  }
}

int AimTips::VisibleDotCount() const {
  int n = 0;
  // An empty reference counts as a hidden dot.
  for (const auto& dot : trajectoryPoints) n += dot && dot->activeSelf() ? 1 : 0;
  return n;
}

// Bonuses add up: two calls with 3 take the row from 7 to 13 dots.
void AimTips::BonusTrajectory_Activate(int value) {
  show_trajectory = true;
  numOfTrajectoryPoints += value;
  CreateTrajectoryPoints();
}

void AimTips::BonusTrajectory_Dectivate() {
  DeactivateTrajectoryPoints();
  numOfTrajectoryPoints = kDefaultDots;
  // The row returns to 7 dots if dots are the chosen setting; otherwise the preview is turned off
  // with the bonus.
  if (GlobalVariables::aiming_tip == kTipDots) {
    CreateTrajectoryPoints();
  } else {
    show_trajectory = false;
  }
}

void AimTips::DeactivateRedLines() {
  use_red_line = false;
  CreateTrajectoryPoints();
}

}  // namespace game
