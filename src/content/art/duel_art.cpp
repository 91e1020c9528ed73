/*
 * Draws one heart at two placements: centred on the origin for use in the world, and in the middle
 * of the unit square for the interface. Both go through AddHeart, so a change of shape or colour
 * reaches the two together.
 */
#include "content/art/duel_art.hpp"

namespace content::art {
namespace {
using engine::Color;
using engine::Vec2;
using engine::VectorSprite;

constexpr Color kHeartRed = Color::Rgb(214, 38, 52);
constexpr Color kHeartShine = Color::Rgb(250, 150, 150);
constexpr Color kHeartRim = Color::Rgb(120, 14, 24);

// Two lobes and a point, scaled about the centre.
void AddHeart(VectorSprite& s, Vec2 centre, float size) {
  // Maps heart units to sprite units. The radii below are multiplied by size separately, since
  // this scales positions only.
  auto at = [&](float x, float y) { return Vec2{centre.x + x * size, centre.y + y * size}; };
  s.AddCircle(at(-0.25f, 0.12f), 0.27f * size, kHeartRim)
      .AddCircle(at(0.25f, 0.12f), 0.27f * size, kHeartRim)
      .AddPolygon({at(-0.5f, 0.06f), at(0.5f, 0.06f), at(0, -0.5f)}, kHeartRim)
      .AddCircle(at(-0.25f, 0.12f), 0.22f * size, kHeartRed)
      .AddCircle(at(0.25f, 0.12f), 0.22f * size, kHeartRed)
      .AddPolygon({at(-0.44f, 0.06f), at(0.44f, 0.06f), at(0, -0.42f)}, kHeartRed)
      .AddCircle(at(-0.3f, 0.2f), 0.07f * size, kHeartShine);
}
}  // namespace

SpritePtr Heart() {
  auto s = std::make_shared<VectorSprite>();
  AddHeart(*s, {0, 0}, 1);
  return s;
}

SpritePtr HeartIcon() {
  auto s = std::make_shared<VectorSprite>();
  AddHeart(*s, {0.5f, 0.5f}, 1);
  // The lobes reach 0.25 + 0.27 = 0.52 from the centre, a hair past the square, so the bounds are
  // set by hand to exactly one unit.
  s->SetBounds({{0, 0}, {1, 1}});
  return s;
}

}  // namespace content::art
