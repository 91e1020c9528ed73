/*
 * Turns an image into mesh triangles and submits them. DrawUi appends the whole sprite or quad to
 * the shared mesh; for a partial fill, FillRegions then describes the visible part in the rect's
 * own units and ClipToRegions cuts the new triangles down to it. The vertex count and list mark
 * must be taken before anything is appended, and Submit comes last.
 */
#include "engine/ui/image.hpp"

#include <cmath>

#include "engine/scene/renderer.hpp"
#include "engine/ui/fill_clipper.hpp"

namespace engine {

namespace {

// Local angles (y up) of the radial origins bottom, right, top, left.
constexpr float kRadialOriginDegrees[] = {270, 0, 90, 180};
// Each radial piece is at most a quarter turn, so the wedge stays convex.
constexpr float kMaxWedgeDegrees = 90;

// The addition brings a negative remainder back into range: -1 % 4 is -1, which becomes 3.
int Wrap(int value, int count) {
  return ((value % count) + count) % count;
}

std::vector<ConvexRegion> FillRegions(const Image& image, const Rect& rect, float amount) {
  switch (image.fillMethod) {
    case FillMethod::kNone:
      return {};
    case FillMethod::kHorizontal: {
      const float w = rect.Width() * amount;
      // With a rect from x = -50 to 50 and amount 0.3, w is 30: origin 1 keeps 20 to 50, origin 0
      // keeps -50 to -20.
      if (Wrap(image.fillOrigin, 2) == 1) return {{{{rect.max.x - w, 0}, {1, 0}}}};
      return {{{{rect.min.x + w, 0}, {-1, 0}}}};
    }
    case FillMethod::kVertical: {
      const float h = rect.Height() * amount;
      if (Wrap(image.fillOrigin, 2) == 1) return {{{{0, rect.max.y - h}, {0, 1}}}};
      return {{{{0, rect.min.y + h}, {0, -1}}}};
    }
    case FillMethod::kRadial360: {
      const float sweep = 360 * amount;
      // A clockwise fill from the bottom at amount 0.25 covers 180 to 270 degrees, the lower left
      // quarter.
      const float origin = kRadialOriginDegrees[Wrap(image.fillOrigin, 4)];
      // Clockwise on screen is clockwise in these y-up units too: decreasing angles.
      const float start = image.fillClockwise ? origin - sweep : origin;
      // A sweep of 100 degrees becomes two pieces of 50, and 270 becomes three of 90. A single
      // wedge wider than 180 could not be the intersection of two half-planes.
      const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / kMaxWedgeDegrees)));
      const float step = sweep / static_cast<float>(pieces);
      const Vec2 center = (rect.min + rect.max) * 0.5f;
      std::vector<ConvexRegion> regions;
      for (int i = 0; i < pieces; ++i) {
        const Vec2 from = Vec2::FromAngle(start + step * static_cast<float>(i));
        const Vec2 to = Vec2::FromAngle(start + step * static_cast<float>(i + 1));
        // Left of the first ray and right of the second.
        regions.push_back({{center, {-from.y, from.x}}, {center, {to.y, -to.x}}});
      }
      return regions;
    }
  }
  return {};
}

// Maps the sprite (after its pivot is moved to the origin, as Tessellate does) onto `rect`.
Affine2 FitSprite(const VectorSprite& sprite, const Rect& rect, bool preserve_aspect) {
  const Rect& bounds = sprite.Bounds();
  Vec2 k{rect.Width() / bounds.Width(), rect.Height() / bounds.Height()};
  Vec2 origin = rect.min;
  if (preserve_aspect) {
    // The smaller factor fits both sides: a 100 by 50 sprite in a 200 by 200 rect has factors 2
    // and 4, and is drawn 200 by 100.
    const float uniform = std::min(k.x, k.y);
    k = {uniform, uniform};
    const Vec2 drawn{bounds.Width() * uniform, bounds.Height() * uniform};
    origin = (rect.min + rect.max - drawn) * 0.5f;
  }
  // The pivot's scaled offset is added back so that the corner of the bounds, not the pivot, lands
  // on `origin`.
  const Vec2 shift = sprite.Pivot() - bounds.min;
  return Affine2::Translation(origin + Vec2{shift.x * k.x, shift.y * k.y}) * Affine2::Scale(k);
}

}  // namespace

void Image::DrawUi(const UiFrame& frame, UiDrawContext& context) {
  const bool filled = fillMethod != FillMethod::kNone;
  const float amount = math::Clamp01(fillAmount);
  if (filled && amount <= 0) return;
  if (sprite) {
    const Rect& b = sprite->Bounds();
    // FitSprite divides by these sides, so a sprite without area is not drawn.
    if (b.IsEmpty() || b.Width() <= 0 || b.Height() <= 0) return;
  }
  Mesh& mesh = context.render.list.mesh();
  const auto first_vertex = static_cast<std::uint32_t>(mesh.vertices.size());
  const std::uint32_t mark = context.render.list.Mark();
  const Color tint = DrawColor(context);
  if (sprite) {
    sprite->Tessellate(frame.to_pixels * FitSprite(*sprite, frame.rect, preserveAspect), tint,
                       mesh);
  } else {
    mesh.AddTexturedQuad(frame.to_pixels, frame.rect, {}, tint);
  }
  if (filled && amount < 1) {
    const std::vector<ConvexRegion> regions = FillRegions(*this, frame.rect, amount);
    // The vertices are already in pixels; the inverse takes them back to the rect's units, where
    // the regions are defined.
    ClipToRegions(mesh, first_vertex, mark, regions, frame.to_pixels.Inverse());
  }
  context.render.list.Submit(context.NextKey(), mark);
}

}  // namespace engine
