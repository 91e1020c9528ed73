#pragma once
// A label laid out in its rect: "\n" breaks lines, long lines wrap at spaces, and the block is
// placed at one of nine anchors. Font size is in reference units, so text keeps its size relative
// to the screen's height.
#include <string>

#include "engine/render/text_effect.hpp"
#include "engine/render/text_mesh_cache.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

class Text : public Graphic {
 public:
  Text() { color = Color::Rgb(50, 50, 50); }

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::kUpperLeft;
  bool wrap = true;
  TextEffect effect;  // rim and shadow behind the letters

  void DrawUi(const UiFrame& frame, UiDrawContext& context) override;

 private:
  TextMeshCache mesh_cache_;
};

}  // namespace engine
