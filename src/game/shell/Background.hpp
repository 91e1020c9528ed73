#pragma once
// The background picture behind the menu and every battle, chosen in the settings. One object
// for the whole run: the first made survives scene loads, later copies remove themselves.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class Background : public engine::Component {
 public:
  static inline engine::Ref<Background> instance;
  static inline bool created = false;

  // Looked up on the same object when not set.
  engine::Ref<engine::SpriteRenderer> sprite_renderer;
  // Picture n of the settings is entry n - 1; id 0 is no picture.
  std::vector<std::shared_ptr<const engine::VectorSprite>> background_sprites;

  void Awake() override;

  // The next picture, after the last one none, then the first again; stored at once.
  void ChangeBackground();
  // Shows GlobalVariables::background_id; an id with no picture leaves the current one.
  void SetBackground();
  // What the background switches show: the picture's number, or "OFF" for the plain sky.
  static std::string Label();
};

}  // namespace game
