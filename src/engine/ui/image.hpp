#pragma once
// A picture stretched over its rect: a vector sprite, or a plain rectangle of its colour when it
// has none. It can be partly filled, as bars and cooldown dials are.
#include <memory>

#include "engine/render/vector_sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class FillMethod { kNone, kHorizontal, kVertical, kRadial360 };

class Image : public Graphic {
 public:
  std::shared_ptr<const VectorSprite> sprite;  // drawn from its bounds to the rect; tinted by color
  bool preserveAspect = false;                 // fit inside the rect, centred, without stretching
  FillMethod fillMethod = FillMethod::kNone;
  float fillAmount = 1;  // the shown fraction, 0..1 (clamped when drawn)
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial: 0 bottom, 1 right, 2 top, 3 left. Other values wrap round.
  int fillOrigin = 0;
  bool fillClockwise = true;  // radial only

  void DrawUi(const UiFrame& frame, UiDrawContext& context) override;
};

}  // namespace engine
