#pragma once
// The poison a poisoned enemy's corpse throws up: a fountain of three shells that rise and
// spread, each poisoning the first living enemy it falls on. The burst is gone after 4 s.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"

namespace game {

class PoisonBullets : public engine::Component {
 public:
  engine::ObjectTemplate poison_shell;
  engine::Ref<engine::GameObject> tr;
  engine::Vec2 pos;
  engine::Vec2 force;

  void Start() override;
};

}  // namespace game
