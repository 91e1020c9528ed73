/*
 * Draws a bow from the measures and colours of its style. Limb computes the points of the curve,
 * DrawBow strokes them and adds the grip, and Tips decorates the two ends. BowLook hands this
 * drawing and the style of an id to LookOf.
 */
#include <vector>

#include "content/art/gear_drawings.hpp"

namespace content::art {
namespace {
using engine::Vec2;

constexpr Vec2 kNock{-0.4f, 1.38f};

// One limb from the top nock to the grip; a deeper bow bends every point further forward.
std::vector<Vec2> Limb(const BowStyle& b) {
  // At a depth of 0.26 the factor is 1 and the two middle points lie at x -0.05 and 0.18; at 0.52
  // it is 2 and they move to 0.3 and 0.76. The nock stays where it is.
  const float k = b.depth / 0.26f;
  std::vector<Vec2> half = {kNock, {-0.4f + 0.35f * k, 1.15f}, {-0.4f + 0.58f * k, 0.7f}, {b.depth, 0.0f}};
  // These points go in front of the nock, so the limb then ends at the first of them and the tips
  // are drawn there.
  if (b.recurve) half.insert(half.begin(), {{-0.16f, 1.6f}, {-0.32f, 1.53f}});
  std::vector<Vec2> limb = half;
  // Mirrors the upper half downwards, skipping the grip point at y 0 so it is not doubled: 4
  // points become 7, and 6 become 11.
  for (auto it = half.rbegin() + 1; it != half.rend(); ++it) limb.push_back({it->x, -it->y});
  return limb;
}

void Tips(Pen& pen, const BowStyle& b, const std::vector<Vec2>& limb) {
  for (Vec2 tip : {limb.front(), limb.back()}) {
    // Flips the vertical offsets, so the lower blade mirrors the upper one.
    const float up = tip.y > 0 ? 1.0f : -1.0f;
    switch (b.tips) {
      case BowTips::Caps:
        pen.Circle(tip, b.width * 0.6f, b.tip);
        break;
      case BowTips::Blades:
        pen.Polygon({{tip.x - 0.08f, tip.y - 0.06f * up}, {tip.x + 0.22f, tip.y + 0.2f * up}, {tip.x + 0.08f, tip.y - 0.1f * up}},
                    b.tip);
        break;
      case BowTips::Gems:
        pen.Circle(tip, b.width * 0.45f, b.tip);
        break;
      case BowTips::Plain:
        break;
    }
  }
}
}  // namespace

void DrawBow(Pen pen, const BowStyle& b) {
  const std::vector<Vec2> limb = Limb(b);
  // The same path is stroked twice; the lighter wood is 0.08 narrower, which leaves a dark rim of
  // 0.04 on each side.
  pen.Stroke(limb, b.width, b.wood_dark).Stroke(limb, b.width - 0.08f, b.wood);
  Tips(pen, b, limb);
  const float grip_x = b.depth - 0.02f;
  pen.Capsule({grip_x, 0.22f}, {grip_x, -0.22f}, 0.09f, b.grip);
  if (b.tips == BowTips::Gems) pen.Polygon({{grip_x + 0.02f, 0.12f}, {grip_x + 0.13f, 0}, {grip_x + 0.02f, -0.12f}, {grip_x - 0.06f, 0}}, b.tip);
}

SpritePtr BowLook(int id) { return LookOf(DrawBow, BowStyleOf(id)); }

}  // namespace content::art
