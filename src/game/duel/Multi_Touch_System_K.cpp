#include "game/duel/Multi_Touch_System_K.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/camera.hpp"
#include "game/duel/PlayerSpawner_TwoPlayers.hpp"
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"
#include "game/level/PauseGame.hpp"

namespace game {
namespace {
using engine::TouchPhase;
}

void Multi_Touch_System_K::Start() { fid1 = fid2 = -1; }

bool Multi_Touch_System_K::Stopped() const {
  const PauseGame* pause = PauseGame::instance.get();
  if (pause && pause->isPaused) return true;
  return player_spawner && player_spawner->is_game_over;
}

void Multi_Touch_System_K::Update() {
  if (Stopped()) {
    // A pull held into a pause or the end is given up: its finger may be lifted where nobody
    // follows it, and the next touch after a Resume must aim afresh.
    Forget({fid1, pos1, pos2, Player_1.get(), -1});
    Forget({fid2, pos3, pos4, Player_2.get(), 1});
    return;
  }
  engine::Input& input = world().System<engine::Input>();
  const engine::Camera* camera = engine::Camera::Main(world());
  if (!camera) return;
  for (int i = 0; i < input.touchCount(); ++i) {
    const engine::Touch touch = input.GetTouch(i);
    const engine::Vec2 point = camera->ScreenToWorldPoint(touch.position).xy();
    if (touch.phase == TouchPhase::kBegan) {
      // A press on a button (pause, weapon slots) is the interface's, not a drag.
      if (input.IsPointerOverUi(touch.fingerId)) continue;
      if (point.x < 0 && fid1 == -1) fid1 = touch.fingerId;
      if (point.x > 0 && fid2 == -1) fid2 = touch.fingerId;
    }
    if (touch.fingerId == fid1) Follow({fid1, pos1, pos2, Player_1.get(), -1}, touch.phase, point);
    else if (touch.fingerId == fid2) Follow({fid2, pos3, pos4, Player_2.get(), 1}, touch.phase, point);
  }
}

void Multi_Touch_System_K::Forget(Side side) {
  if (side.finger == -1) return;
  side.finger = -1;
  if (side.player) side.player->TouchCancel();
}

void Multi_Touch_System_K::Follow(Side side, TouchPhase phase, engine::Vec2 point) {
  switch (phase) {
    case TouchPhase::kBegan:
      side.start = side.now = point;
      if (side.player) side.player->TouchStart();
      break;
    case TouchPhase::kMoved:
    case TouchPhase::kStationary:
      side.now = point;
      // The sign makes one test serve both sides: on the left, start -5 and now -8 give -3 * -1 =
      // 3, a pull, while now -3 gives -2 and no TouchMove.
      if (side.player && (side.now.x - side.start.x) * side.outward > 0) {
        side.player->TouchMove(side.start, side.now);
      }
      break;
    case TouchPhase::kEnded:
      // Freed before the player check, so a side without a player can still take a new finger.
      side.finger = -1;
      if (!side.player) break;
      // Lifted back towards the centre of its start: the pull was given up.
      if ((side.now.x - side.start.x) * side.outward > 0) {
        side.player->TouchEnd();
      } else {
        side.player->TouchCancel();
      }
      break;
    case TouchPhase::kCanceled:
      side.finger = -1;
      if (side.player) side.player->TouchCancel();
      break;
  }
}

}  // namespace game
