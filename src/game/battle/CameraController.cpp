/*
 * Picks the orthographic size from the screen's aspect and the side of the field from the player
 * setting, then places the camera to match. Start does this before it asks the background to set
 * itself up.
 */
#include "game/battle/CameraController.hpp"

#include <array>
#include <string_view>

#include "engine/core/world.hpp"
#include "game/shell/Background.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kCameraControllerWideAspect = 1.37f;
constexpr float kWideSize = 15.0f, kNarrowSize = 18.0f;
constexpr float kCameraDistance = 10.0f;
constexpr std::array<std::string_view, 4> kSidedScenes = {"level1", "Tutorial", "MainGame_2", "level0"};
}  // namespace

float CameraController::SizeForAspect(float aspect) { return aspect > kCameraControllerWideAspect ? kWideSize : kNarrowSize; }

void CameraController::Start() {
  ChangeOrientation();
  if (Background* b = Background::instance.get()) b->SetBackground();
}

void CameraController::ChangeOrientation() {
  // An assigned camera takes precedence over the scene's main one; with neither, nothing changes.
  engine::Camera* camera = cam ? cam.get() : engine::Camera::Main(world());
  if (!camera) return;
  const float aspect = camera->aspect();
  camera_scale = SizeForAspect(aspect);
  // Narrow screens keep the configured height, while wide ones overwrite it with 0.
  if (aspect > kCameraControllerWideAspect) camera_y = 0;
  camera->orthographicSize = camera_scale;
  bool sided = false;
  for (std::string_view scene : kSidedScenes) sided = sided || world().sceneName() == scene;
  // Turned 180 degrees about the vertical axis, the camera shows the field mirrored.
  const bool mirrored = sided && !GlobalVariables::player_potision;
  // Position and mirror flag must change together, as the far side of the field is seen from z =
  // +10.
  camera->transform().SetPosition({0, camera_y, mirrored ? kCameraDistance : -kCameraDistance});
  camera->mirror = mirrored;
}

}  // namespace game
