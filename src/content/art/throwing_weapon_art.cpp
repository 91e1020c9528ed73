/*
 * Turns the style rows of spears, shurikens and axes into shapes. Each Look function fetches the
 * row for an id and hands it with a Draw function to LookOf; the Draw functions work through a
 * Pen, so the same drawing can be placed at another position, angle or scale. Spears and axes are
 * split into two looks, shaft and blade, handle and head. The helpers above build the outlines,
 * and each Draw function lays dark shapes down first and lighter ones over them, which leaves a
 * dark rim.
 */
#include <vector>

#include "content/art/gear_drawings.hpp"
#include "content/art/palette.hpp"

// Spears, shurikens and axes along +x with the grip at the origin. Their outlines stay close to
// item 0's, since the projectiles' colliders are built round that one shape.
namespace content::art {
namespace {
using engine::Vec2;

// Completes an outline from its upper half by walking back from the last point with y negated.
// Points on the axis belong to both halves and are not repeated, so the three points of the Spike
// become four.
std::vector<Vec2> Mirrored(std::vector<Vec2> upper) {
  const std::size_t n = upper.size();
  // The index is unsigned, so it is tested before it is lowered; n is taken before the list grows,
  // so only the original points are mirrored.
  for (std::size_t i = n; i-- > 0;) {
    if (upper[i].y != 0) upper.push_back({upper[i].x, -upper[i].y});
  }
  return upper;
}

// A blade's outline from its back (-x) to its point (+x), upper half only.
std::vector<Vec2> BladeOutline(BladeShape blade) {
  switch (blade) {
    case BladeShape::Spike: return {{-0.32f, 0}, {-0.15f, 0.09f}, {0.36f, 0}};
    case BladeShape::Broad: return {{-0.32f, 0}, {-0.2f, 0.24f}, {0.05f, 0.2f}, {0.36f, 0}};
    case BladeShape::Barbed: return {{-0.32f, 0}, {-0.3f, 0.23f}, {-0.12f, 0.08f}, {0.1f, 0.12f}, {0.36f, 0}};
    case BladeShape::Winged: return {{-0.32f, 0}, {-0.05f, 0.12f}, {0.2f, 0.07f}, {0.36f, 0}};
    case BladeShape::Flame:
      return {{-0.32f, 0}, {-0.2f, 0.16f}, {-0.05f, 0.08f}, {0.08f, 0.17f}, {0.22f, 0.06f}, {0.38f, 0}};
    // Only the middle prong; DrawSpearBlade adds the side prongs and the crossbar.
    case BladeShape::Trident: return {{-0.3f, 0}, {-0.28f, 0.05f}, {0.36f, 0}};
    // Leaf uses the return below the switch, which also serves a value that matches no case.
    case BladeShape::Leaf: break;
  }
  return {{-0.32f, 0}, {-0.1f, 0.17f}, {0.18f, 0.1f}, {0.33f, 0}};
}

std::vector<Vec2> ShurikenStar(const ShurikenStyle& s, float scale) {
  std::vector<Vec2> star;
  const float step = 360.0f / static_cast<float>(s.points);
  for (int i = 0; i < s.points; ++i) {
    star.push_back(engine::math::Rotate({0.5f * scale, 0}, step * i));
    star.push_back(engine::math::Rotate({0.5f * s.waist * scale, 0}, step * (i + 0.5f) + s.twist));
  }
  return star;
}

struct AxeOutline {
  std::vector<Vec2> outer, inner, edge;
};

// Pulls the corners towards their average, not the centre of the area, keeping the share f of each
// distance. The outline must have at least one corner, since the sum is divided by their number.
std::vector<Vec2> Shrunk(const std::vector<Vec2>& outline, float f) {
  Vec2 centre;
  for (Vec2 q : outline) centre = centre + q;
  centre = centre * (1.0f / static_cast<float>(outline.size()));
  std::vector<Vec2> inner;
  for (Vec2 q : outline) inner.push_back(centre + (q - centre) * f);
  return inner;
}

AxeOutline AxeHeadOutline(AxeBlade blade) {
  AxeOutline a;
  switch (blade) {
    case AxeBlade::Bearded:
      // The bearded head brings its own inner outline and returns here; the other blades go on to
      // Shrunk, so each of their cases must fill `outer`.
      return {{{0.42f, 0.05f}, {0.78f, 0.05f}, {0.86f, 0.3f}, {1.08f, 0.62f}, {0.95f, 0.8f}, {0.62f, 0.9f}, {0.4f, 0.78f}, {0.5f, 0.42f}},
              {{0.5f, 0.12f}, {0.72f, 0.12f}, {0.8f, 0.34f}, {1.0f, 0.64f}, {0.92f, 0.74f}, {0.64f, 0.82f}, {0.48f, 0.74f}, {0.56f, 0.42f}},
              {{1.06f, 0.63f}, {0.95f, 0.78f}, {0.63f, 0.88f}}};
    case AxeBlade::Broad:
    // The second blade of the double axe is not part of this outline; DrawAxeHead makes it from
    // the first.
    case AxeBlade::Double:
      a.outer = {{0.42f, 0.05f}, {0.8f, 0.05f}, {0.9f, 0.3f}, {1.1f, 0.42f}, {1.12f, 0.72f}, {0.98f, 0.92f}, {0.62f, 0.94f}, {0.4f, 0.8f}, {0.5f, 0.42f}};
      a.edge = {{1.1f, 0.44f}, {1.1f, 0.72f}, {0.97f, 0.9f}, {0.64f, 0.92f}};
      break;
    case AxeBlade::Crescent:
      a.outer = {{0.45f, 0.05f}, {0.75f, 0.05f}, {0.82f, 0.22f}, {1.1f, 0.28f}, {1.2f, 0.6f}, {1.02f, 0.98f}, {0.72f, 0.9f}, {0.52f, 0.76f}, {0.55f, 0.4f}};
      a.edge = {{1.12f, 0.3f}, {1.18f, 0.6f}, {1.01f, 0.95f}};
      break;
    case AxeBlade::Hatchet:
      a.outer = {{0.45f, 0.05f}, {0.75f, 0.05f}, {0.8f, 0.3f}, {1.02f, 0.55f}, {0.9f, 0.74f}, {0.6f, 0.78f}, {0.45f, 0.62f}};
      a.edge = {{1.0f, 0.56f}, {0.9f, 0.72f}, {0.62f, 0.76f}};
      break;
  }
  a.inner = Shrunk(a.outer, 0.78f);
  return a;
}
}  // namespace

void DrawSpearShaft(Pen pen, const SpearStyle& s) {
  pen.Stroke({{-2.3f, 0}, {1.72f, 0}}, 0.16f, s.shaft_dark)
      .Stroke({{-2.28f, 0}, {1.7f, 0}}, 0.1f, s.shaft)
      .Capsule({-0.28f, 0}, {0.28f, 0}, 0.1f, s.grip)
      .Capsule({-2.32f, 0}, {-2.18f, 0}, 0.09f, s.butt);
  if (!Drawn(s.wrap)) return;
  // Two rings behind the grip and two ahead of it, with a radius of 0.085 against the shaft's half
  // width of 0.08, so they stand out slightly.
  for (float x : {-1.9f, -1.75f, 1.2f, 1.4f}) pen.Capsule({x, 0}, {x + 0.05f, 0}, 0.085f, s.wrap);
}

void DrawSpearBlade(Pen pen, const SpearStyle& s) {
  // Drawn round the blade's own origin, not at the shaft's far end at x = 1.72.
  const std::vector<Vec2> outline = Mirrored(BladeOutline(s.blade));
  if (s.blade == BladeShape::Trident) {
    for (float up : {1.0f, -1.0f}) {
      pen.Polygon({{-0.26f, 0.1f * up}, {-0.24f, 0.24f * up}, {0.24f, 0.2f * up}, {-0.02f, 0.14f * up}}, s.metal);
    }
    pen.Polygon({{-0.32f, 0.25f}, {-0.22f, 0.25f}, {-0.22f, -0.25f}, {-0.32f, -0.25f}}, s.metal_dark);
  }
  // The wings go under the blade, which hides the middle of the stroke where they meet.
  if (s.blade == BladeShape::Winged) pen.Stroke({{-0.24f, 0.27f}, {-0.2f, 0}, {-0.24f, -0.27f}}, 0.07f, s.metal_dark);
  pen.Polygon(outline, s.metal);
  // A factor above 1 blends towards white, here by 45%: kFire (255, 120, 50) becomes about (255,
  // 181, 142), the hot heart of the flame.
  if (s.blade == BladeShape::Flame) pen.Polygon(Mirrored({{-0.2f, 0}, {-0.1f, 0.06f}, {0.1f, 0.08f}, {0.28f, 0}}), Tone(s.metal, 1.45f));
  pen.Stroke({{-0.28f, 0}, {0.28f, 0}}, 0.035f, s.metal_dark).Capsule({-0.4f, 0}, {-0.3f, 0}, 0.08f, s.metal_dark);
}

void DrawShuriken(Pen pen, const ShurikenStyle& s) {
  // The second star lies on top of the first, so `edge` colours the middle and `body` is what
  // shows round the rim.
  pen.Polygon(ShurikenStar(s, 1.0f), s.body).Polygon(ShurikenStar(s, 0.62f), s.edge);
  if (s.ring) {
    std::vector<Vec2> ring;
    // Stops at 345 degrees because the closed stroke joins the last point to the first.
    for (int i = 0; i < 24; ++i) ring.push_back(engine::math::Rotate({0.28f, 0}, 15.0f * i));
    pen.Stroke(ring, 0.05f, s.hub, true);
  }
  pen.Circle({0, 0}, 0.1f, s.hub).Circle({0, 0}, 0.05f, palette::kOutline);
}

void DrawAxeHandle(Pen pen, const AxeStyle& s) {
  pen.Stroke({{-0.95f, 0}, {0.82f, 0}}, 0.19f, s.handle_dark)
      .Stroke({{-0.93f, 0}, {0.8f, 0}}, 0.12f, s.handle)
      .Capsule({-0.9f, 0}, {-0.55f, 0}, 0.1f, s.grip);
}

void DrawAxeHead(Pen pen, const AxeStyle& s) {
  const AxeOutline head = AxeHeadOutline(s.blade);
  pen.Polygon(head.outer, s.metal_dark).Polygon(head.inner, s.metal).Stroke(head.edge, 0.05f, s.edge);
  if (s.blade != AxeBlade::Double) {
    pen.Polygon({{0.48f, -0.06f}, {0.74f, -0.06f}, {0.68f, -0.22f}, {0.54f, -0.22f}}, s.metal_dark);
    return;
  }
  // The second bit below the handle, smaller so that the solid head above still leads.
  auto lower = [](std::vector<Vec2> q) {
    // Flips the blade under the handle at 0.8 of its size, scaling x about 0.6 so that it stays in
    // line with the upper one: (1.12, 0.72) becomes (1.016, -0.576). It works on a copy, so `head`
    // is unchanged.
    for (Vec2& v : q) v = {0.6f + (v.x - 0.6f) * 0.8f, -v.y * 0.8f};
    return q;
  };
  pen.Polygon(lower(head.outer), s.metal_dark).Polygon(lower(head.inner), s.metal).Stroke(lower(head.edge), 0.05f, s.edge);
}

SpritePtr SpearShaftLook(int id) { return LookOf(DrawSpearShaft, SpearStyleOf(id)); }
SpritePtr SpearBladeLook(int id) { return LookOf(DrawSpearBlade, SpearStyleOf(id)); }
SpritePtr ShurikenLook(int id) { return LookOf(DrawShuriken, ShurikenStyleOf(id)); }
SpritePtr AxeHandleLook(int id) { return LookOf(DrawAxeHandle, AxeStyleOf(id)); }
SpritePtr AxeHeadLook(int id) { return LookOf(DrawAxeHead, AxeStyleOf(id)); }

}  // namespace content::art
