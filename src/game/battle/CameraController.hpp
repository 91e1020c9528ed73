#pragma once
// Sets the camera's size and side once, when the scene starts, from the screen's aspect and the
// player-side setting.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/camera.hpp"

namespace game {

class CameraController : public engine::Component {
 public:
  std::vector<engine::Color> colors;
  int color_id = 0;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::GameObject> background;
  float camera_y = 0;
  float camera_scale = 15;

  void Start() override;
  void ChangeOrientation();
  void ChangeColor() {}

  // 15 above an aspect of 1.37, else 18 (4:3 screens see more of the field).
  static float SizeForAspect(float aspect);
};

}  // namespace game
