/*
 * Runs one bow shot from press to release, with isAiming carrying the state between frames. A
 * press fixes pos1, holding moves pos2 and re-aims from the pair, and the release lets the string
 * go and shoots. A press over the UI or by a dead archer leaves isAiming false, so the rest of
 * that drag is ignored.
 */
#include "game/menu_battle/PlayerBowShooting_0.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/camera.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kPlayerBowShooting0MaxAngle = 65.0f;
constexpr int kPrimaryButton = 0;
constexpr int kPointerFinger = 0;  // the mouse acts as finger 0
}  // namespace

PlayerBowShooting_0::PlayerBowShooting_0() : BowAiming(kPlayerBowShooting0MaxAngle) {}

void PlayerBowShooting_0::Start() {
  InitRig();
}

engine::Vec2 PlayerBowShooting_0::PointerInWorld() const {
  const engine::Camera* camera = engine::Camera::Main(world());
  const engine::Vec2 screen = world().System<engine::Input>().mousePosition();
  return camera ? camera->ScreenToWorldPoint(screen).xy() : screen;
}

void PlayerBowShooting_0::Update() {
  const engine::Input& input = world().System<engine::Input>();
  if (input.GetMouseButtonDown(kPrimaryButton)) {
    isAiming = !is_Dead && !input.IsPointerOverUi(kPointerFinger);
    pos1 = pos2 = PointerInWorld();
    if (isAiming) AimFromDrag(pos1, pos1);  // a press alone shoots nothing
  } else if (isAiming && input.GetMouseButton(kPrimaryButton)) {
    pos2 = PointerInWorld();
    AimFromDrag(pos1, pos2);
  } else if (isAiming && input.GetMouseButtonUp(kPrimaryButton)) {
    isAiming = false;
    UndrawString();
    LaunchArrow();
  }
}

void PlayerBowShooting_0::LaunchArrow() {
  // Death is checked again because the archer may have died between the press and the release.
  if (is_Dead || !Drawn()) return;
  HideNockedArrow();
  force = LaunchForce();
  bulletInstance = Shoot(bullet, force);
  if (GlobalVariables::sound && !lunching_arrow_sound.empty()) {
    // The upper bound is excluded, so three sounds give index 0, 1 or 2; the test for an empty
    // list above keeps the index valid.
    const int index = engine::Random::Range(0, static_cast<int>(lunching_arrow_sound.size()));
    world().System<engine::AudioSystem>().PlayOnce(lunching_arrow_sound[index]);
  }
}

}  // namespace game
