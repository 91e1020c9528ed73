#pragma once
// Texts that float up over the battlefield ("+1", coin amounts, headshots), placed on the
// interface canvas at the screen point of a world position.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"

namespace engine {
class World;
}

namespace game {

class FloatingTextController {
 public:
  // Copies of the templates: they stay valid whatever world loaded them.
  static inline engine::ObjectTemplate popupText;
  static inline engine::ObjectTemplate popup_headshot_2;
  static inline engine::ObjectTemplate popup_money;
  static inline engine::ObjectTemplate popup_text;
  static inline engine::ObjectTemplate popup_headshot;
  static inline engine::Ref<engine::GameObject> canvas;

  // Once per run; later calls keep what was loaded.
  static void Initialize(engine::World& world);
  static void GetCanvas(engine::World& world);
  static void CreateFloatingText(engine::World& world, const std::string& text, engine::Vec2 pos);
  static void CreateFloatingText(engine::World& world, const std::string& text, engine::GameObject& location);
  static void CreateFloatingHeadshot(engine::World& world, const std::string& text, engine::Vec2 pos);
  static void FloatingText(engine::World& world, const std::string& text, engine::Vec2 pos);
  static void FloatingMoneyText(engine::World& world, const std::string& text);

 private:
  static engine::GameObject* Place(engine::World& world, const engine::ObjectTemplate& tmpl,
                                   const std::string& text);
  static void PlaceAt(engine::World& world, const engine::ObjectTemplate& tmpl, const std::string& text,
                      engine::Vec2 pos);
  static inline bool initialized_ = false;
};

}  // namespace game
