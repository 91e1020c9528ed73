#include "game/tutorial/TutoriaPlayerAiming.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/camera.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/tutorial/Tutorial.hpp"

namespace game {
namespace {
using engine::TouchPhase;
using engine::Vec2;

// Two more degrees of lift than the battle's bow.
constexpr float kMaxAngle = 67.0f;
}  // namespace

TutoriaPlayerAiming::TutoriaPlayerAiming() : BowAiming(kMaxAngle) {}

void TutoriaPlayerAiming::Start() {
  InitRig();
}

bool TutoriaPlayerAiming::TouchesAllowed() const {
  const Tutorial* tutorial = Tutorial::instance.get();
  return !tutorial || tutorial->tutorial_completed || tutorial->is_player_can_touch_screen;
}

void TutoriaPlayerAiming::Update() {
  if (!TouchesAllowed()) return;
  engine::Input& input = world().System<engine::Input>();
  const engine::Camera* camera = engine::Camera::Main(world());
  if (!camera) return;
  for (int i = 0; i < input.touchCount(); ++i) {
    const engine::Touch& touch = input.GetTouch(i);
    const Vec2 point = camera->ScreenToWorldPoint(touch.position).xy();
    if (finger_ == -1) {
      // A press on the Skip button or a label is the interface's, not a drag.
      if (touch.phase != TouchPhase::kBegan || input.IsPointerOverUi(touch.fingerId) || is_Dead)
        continue;
      finger_ = touch.fingerId;
      isAiming = true;
      pos1 = point;
      continue;
    }
    if (touch.fingerId != finger_) continue;
    switch (touch.phase) {
      case TouchPhase::kBegan:
        break;
      case TouchPhase::kMoved:
      case TouchPhase::kStationary:
        if (!isAiming || is_Dead) break;
        pos2 = point;
        RotateAimingBlog();
        break;
      case TouchPhase::kEnded:
      case TouchPhase::kCanceled:
        finger_ = -1;
        if (isAiming && !is_Dead) Release();
        break;
    }
  }
}

void TutoriaPlayerAiming::Tutorial_GetMouseButtonDown(Vec2 hand_pos) {
  isAiming = true;
  pos1 = hand_pos;
}

void TutoriaPlayerAiming::Tutorial_GetMouseButton(Vec2 hand_pos) {
  pos2 = hand_pos;
  RotateAimingBlog();
}

void TutoriaPlayerAiming::Tutorial_GetMouseButtonUp() {
  Release();
}

void TutoriaPlayerAiming::Release() {
  isAiming = false;
  UndrawString();
  LunchArrow();
}

void TutoriaPlayerAiming::RotateAimingBlog() {
  const Vec2 v = pos1 - pos2;
  fingerVector = v;
  if (v == previous_fingerVector) return;
  MeasurePull(v);
  if (!Drawn()) return;
  // Only a drawn pose counts as the last aim, so a short wobble does not hide the next change.
  previous_fingerVector = v;
  Pose(pos1, pos2);
}

void TutoriaPlayerAiming::LunchArrow() {
  // A pull towards the enemy would shoot backwards.
  if (!Drawn() || vDistance.x < 0 || bullets.empty()) return;
  HideNockedArrow();
  force = LaunchForce();
  bulletInstance = Shoot(bullets[0], force);
  if (GlobalVariables::sound && !lunching_arrow_sound.empty()) {
    const int clip = engine::Random::Range(0, static_cast<int>(lunching_arrow_sound.size()));
    world().System<engine::AudioSystem>().PlayOnce(lunching_arrow_sound[clip]);
  }
}

void TutoriaPlayerAiming::LowerBow() {
  if (!IsDragging())
    isAiming = false;  // a press this frame may already have begun the player's drag
  UndrawString();
  HideNockedArrow();
  Reset_R_arm_part();
  // The demonstration's aim is not the player's: a tap right after taking over looses nothing.
  power = 0;
  previous_fingerVector = {};
}

}  // namespace game
