#pragma once
// The duel's catalogue of gear pictures, by item number, from which both duel players are
// dressed.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/vector_sprite.hpp"

namespace game {

class EquipmentSprites : public engine::Component {
 public:
  using Sprites = std::vector<std::shared_ptr<const engine::VectorSprite>>;
  static inline engine::Ref<EquipmentSprites> instance;

  Sprites bows;
  Sprites spears;
  Sprites spears_blade;
  Sprites shurikens;

  void Awake() override { instance = this; }
};

}  // namespace game
