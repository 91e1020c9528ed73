#include "game/battle/PlayerAlignment.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/camera.hpp"

namespace game {
namespace {
constexpr float kWideAspect = 1.37f;
constexpr float kInset = 9.7f;
constexpr float kFeetY = -9.74f;
}  // namespace

void PlayerAlignment::Awake() {
  engine::Camera* camera = engine::Camera::Main(world());
  if (!camera || camera->aspect() <= kWideAspect) return;
  // The screen's bottom-left corner; with a mirrored camera it lies at positive x.
  const float e = camera->ScreenToWorldPoint({0, camera->ScreenSize().y}).x;
  transform().SetPosition({e + kInset, kFeetY, transform().position().z});
  if (transform().position().x > 0) transform().SetPosition({-e + kInset, kFeetY, transform().position().z});
}

}  // namespace game
