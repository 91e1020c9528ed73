#pragma once
// A trigger area beside a mage that sees the player's arrows coming: when an arrow's path ten
// units ahead crosses the guard segment, the mage shields or teleports.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace game {

class E_mageAttack;

class E_ArrowDetector : public engine::Component {
 public:
  engine::Ref<E_mageAttack> mage;
  engine::Vec2 start_pos, end_pos;
  bool use_shield = false;
  bool use_teleport = false;
  engine::Vec2 pos;

  void Start() override { SetStartAndEndPos(); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void SetStartAndEndPos();
  void SetProtectValues(bool shield_value, bool teleport_value);
};

}  // namespace game
