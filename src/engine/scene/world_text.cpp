/*
 * Draws a string around its object's origin, with the combined camera and object transform
 * supplying only a centre point and a font size.
 */
#include "engine/scene/world_text.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

void WorldText::Draw(RenderContext& context) {
  if (text.empty() || !context.text.Ready()) return;
  const Affine2 m = context.world_to_pixels * transform().localToWorld();
  // The root of the determinant is the average scale of the two axes, and fabs keeps it real under
  // a mirroring transform: scales of 40 and -40 give -1600, so 40 pixels per unit.
  const float pixels_per_unit = std::sqrt(std::fabs(m.Determinant()));
  const int pixel_size = std::max(4, static_cast<int>(height * pixels_per_unit));
  TextStyle style;
  style.pixel_size = pixel_size;
  style.layout.horizontal = HorizontalAlign::kCenter;
  style.layout.vertical = VerticalAlign::kMiddle;
  style.layout.wrap = false;
  const Vec2 centre = m.Apply({0, 0});
  const Vec2 size = context.text.Measure(text, style);
  const Rect rect{{centre.x - size.x, centre.y - size.y}, {centre.x + size.x, centre.y + size.y}};
  style.color = color;
  DrawTextWithEffect(context.text, text, style, rect, effect, KeyFor(context), context.list);
}

}  // namespace engine
