#include "game/battle/PlayerAlignment.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/camera.hpp"

namespace game {
namespace {
constexpr float kPlayerAlignmentWideAspect = 1.37f;
constexpr float kPlayerAlignmentInset = 9.7f;
constexpr float kPlayerAlignmentFeetY = -9.74f;
}  // namespace

void PlayerAlignment::Awake() {
  engine::Camera* camera = engine::Camera::Main(world());
  if (!camera || camera->aspect() <= kPlayerAlignmentWideAspect) return;
  // The screen's bottom-left corner; with a mirrored camera it lies at positive x.
  const float e = camera->ScreenToWorldPoint({0, camera->ScreenSize().y}).x;
  transform().SetPosition({e + kPlayerAlignmentInset, kPlayerAlignmentFeetY, transform().position().z});
  if (transform().position().x > 0) transform().SetPosition({-e + kPlayerAlignmentInset, kPlayerAlignmentFeetY, transform().position().z});
}

}  // namespace game
