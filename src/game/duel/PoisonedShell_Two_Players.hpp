#pragma once
// The duel's poison shell: as the battle's, and it poisons a player it touches too.
#include "game/weapons/PoisonedShell.hpp"

namespace game {

class PoisonedShell_Two_Players : public PoisonedShell {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
