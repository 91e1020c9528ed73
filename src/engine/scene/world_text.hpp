#pragma once
// A line of text placed in the world (banners over the battlefield), centred on its object and
// sized in world units so it scales with the camera.
#include <string>

#include "engine/render/text_effect.hpp"
#include "engine/scene/renderer.hpp"

namespace engine {

class WorldText : public Renderer {
 public:
  std::string text;
  float height = 1;  // world units of the font's pixel size
  Color color;
  TextEffect effect{{0, 0, 0, 0.8f}, 0, {0.06f, 0.06f}};  // a shadow, so the text reads over any sky

  void Draw(RenderContext& context) override;
};

}  // namespace engine
