#include "engine/ui/text.hpp"

#include <cmath>

#include "engine/render/text_effect.hpp"
#include "engine/scene/renderer.hpp"

namespace engine {

namespace {

constexpr float kAxisTolerance = 1e-4f;

TextLayoutOptions LayoutFor(TextAnchor anchor, bool wrap) {
  const int index = static_cast<int>(anchor);
  constexpr HorizontalAlign kColumns[] = {HorizontalAlign::kLeft, HorizontalAlign::kCenter,
                                          HorizontalAlign::kRight};
  constexpr VerticalAlign kRows[] = {VerticalAlign::kTop, VerticalAlign::kMiddle,
                                     VerticalAlign::kBottom};
  return {kColumns[index % 3], kRows[index / 3], wrap};
}

bool IsPureTranslation(const Affine2& m) {
  return std::fabs(m.a - 1) < kAxisTolerance && std::fabs(m.d - 1) < kAxisTolerance &&
         std::fabs(m.b) < kAxisTolerance && std::fabs(m.c) < kAxisTolerance;
}

}  // namespace

void Text::DrawUi(const UiFrame& frame, UiDrawContext& context) {
  const float scale = context.scaleFactor;
  const int pixel_size = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
  if (text.empty() || pixel_size < 1) return;
  // Glyphs are laid out at the canvas's size in a y-down box of the rect's size, then carried
  // onto the element by its own scale and rotation, so a scale tween does not make a font atlas
  // for every size it passes through.
  const Rect box{{0, 0}, {frame.rect.Width() * scale, frame.rect.Height() * scale}};
  Affine2 box_to_pixels = frame.to_pixels *
                          Affine2::Translation({frame.rect.min.x, frame.rect.max.y}) *
                          Affine2::Scale({1 / scale, -1 / scale});
  if (IsPureTranslation(box_to_pixels)) {
    // Whole pixels keep the glyph masks crisp.
    box_to_pixels.tx = std::round(box_to_pixels.tx);
    box_to_pixels.ty = std::round(box_to_pixels.ty);
  }
  Mesh& mesh = context.render.list.mesh();
  const size_t first_vertex = mesh.vertices.size();
  const TextStyle style{pixel_size, DrawColor(context), LayoutFor(alignment, wrap)};
  // Laid out in a box of its own, so a label that only moves keeps its triangles.
  mesh_cache_.Draw(context.render.text, text, style, box, effect, context.NextKey(), context.render.list);
  for (size_t i = first_vertex; i < mesh.vertices.size(); ++i) {
    mesh.vertices[i].position = box_to_pixels.Apply(mesh.vertices[i].position);
  }
}

}  // namespace engine
