#pragma once
// The duel's touch dispatcher: the left half of the screen belongs to player 1 and the right half
// to player 2. Each side follows one finger at a time, the one that began on it, and keeps it by
// finger id wherever it wanders, so both players aim at once and a finger that crosses the middle
// never reaches the other player. The mouse is one more finger, so a press aims the player whose
// half it began on.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/touch.hpp"

namespace game {

class PlayerSpawner_TwoPlayers;
class PlayerWeaponController_TwoPlayers;

class Multi_Touch_System_K : public engine::Component {
 public:
  // Drag start and current point of the left (pos1, pos2) and the right (pos3, pos4) finger.
  engine::Vec2 pos1, pos2, pos3, pos4;
  int fid1 = -1, fid2 = -1;
  engine::Ref<PlayerWeaponController_TwoPlayers> Player_1, Player_2;
  engine::Ref<PlayerSpawner_TwoPlayers> player_spawner;

  void Start() override;
  void Update() override;

 private:
  struct Side {
    int& finger;
    engine::Vec2& start;
    engine::Vec2& now;
    PlayerWeaponController_TwoPlayers* player;
    float outward;  // -1 on the left: a pull counts when it moves away from the centre
  };
  void Follow(Side side, engine::TouchPhase phase, engine::Vec2 point);
  void Forget(Side side);
  bool Stopped() const;
};

}  // namespace game
