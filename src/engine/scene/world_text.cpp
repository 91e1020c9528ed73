/*
 * Draws text centred on its object, converting its world height to a whole pixel size at each
 * draw, with an optional offset copy beneath as outline.
 */
#include "engine/scene/world_text.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/text_renderer.hpp"

namespace engine {
namespace {
constexpr float kOutlineOffset = 0.06f;  // of the text height
}  // namespace

void WorldText::Draw(RenderContext& context) {
  if (text.empty() || !context.text.Ready()) return;
  const Affine2 m = context.world_to_pixels * transform().localToWorld();
  // The determinant is the area scale, so its root ignores rotation and mirroring: axis scales of
  // 40 and 90 give 60.
  const float pixels_per_unit = std::sqrt(std::fabs(m.Determinant()));
  const int pixel_size = std::max(4, static_cast<int>(height * pixels_per_unit));
  TextStyle style;
  style.pixel_size = pixel_size;
  style.layout.horizontal = HorizontalAlign::kCenter;
  style.layout.vertical = VerticalAlign::kMiddle;
  style.layout.wrap = false;
  const Vec2 centre = m.Apply({0, 0});
  const Vec2 size = context.text.Measure(text, style);
  // Reaches a full text size to each side of the centre, twice what the text needs; the centred
  // alignment places it in the middle.
  const Rect rect{{centre.x - size.x, centre.y - size.y}, {centre.x + size.x, centre.y + size.y}};
  DrawKey key = KeyFor(context);
  if (outline.a > 0) {
    // At a pixel size of 50 the outline shifts by 3 pixels on both axes.
    const float d = kOutlineOffset * pixel_size;
    style.color = outline;
    context.text.Draw(text, style, {{rect.min.x + d, rect.min.y + d}, {rect.max.x + d, rect.max.y + d}}, key,
                      context.list);
  }
  style.color = color;
  context.text.Draw(text, style, rect, key, context.list);
}

}  // namespace engine
