/*
 * Draws the swordsman's sword, its blood and his shields as separate sprites in fixed local
 * coordinates. The whole wooden shield and its broken halves share one plank routine and one pair
 * of half sizes, so a change there resizes them together.
 */
#include "content/art/swordsman_art.hpp"

#include "content/art/palette.hpp"

namespace content::art {
namespace p = palette;
using engine::VectorSprite;

namespace {
constexpr float kShieldHalfWidth = 0.25f, kShieldHalfHeight = 1.1f;

// Lays a wood box, its dark frame and a centre seam between two heights, always at the full shield
// width.
void Planks(VectorSprite& s, float bottom, float top) {
  const float w = kShieldHalfWidth;
  s.AddPolygon({{-w, bottom}, {w, bottom}, {w, top}, {-w, top}}, p::kWood)
      .AddStroke({{-w, bottom}, {w, bottom}, {w, top}, {-w, top}}, 0.06f, p::kWoodDark, true)
      .AddStroke({{0, bottom}, {0, top}}, 0.04f, p::kWoodDark);
}
}  // namespace

SpritePtr Sword() {
  auto s = std::make_shared<VectorSprite>();
  s->AddCapsule({-0.3f, 0}, {0.15f, 0}, 0.09f, p::kBelt)
      .AddCapsule({0.18f, -0.32f}, {0.18f, 0.32f}, 0.07f, p::kBuckle)
      .AddPolygon({{0.25f, -0.11f}, {2.0f, -0.09f}, {2.3f, 0}, {2.0f, 0.09f}, {0.25f, 0.11f}}, p::kSteel)
      .AddStroke({{0.3f, 0}, {2.05f, 0}}, 0.04f, p::kSteelDark);
  return s;
}

// Uses the sword's own coordinates, so it fits the outer part of the blade only when placed
// exactly where the sword is.
SpritePtr SwordBlood() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon({{1.1f, -0.1f}, {2.0f, -0.08f}, {2.25f, 0}, {1.9f, 0.06f}, {1.4f, 0.1f}}, p::kBlood);
  return s;
}

SpritePtr WoodenShield() {
  auto s = std::make_shared<VectorSprite>();
  Planks(*s, -kShieldHalfHeight, kShieldHalfHeight);
  for (float y : {-0.7f, 0.7f}) {
    s->AddStroke({{-kShieldHalfWidth, y}, {kShieldHalfWidth, y}}, 0.1f, p::kSteelDark);
  }
  s->AddCircle({-0.05f, 0}, 0.14f, p::kSteelDark);
  return s;
}

SpritePtr MetalShield() {
  auto s = std::make_shared<VectorSprite>();
  const float w = kShieldHalfWidth + 0.05f, h = kShieldHalfHeight;
  // The sides run straight down to -0.4 and then taper to a point at -1.25, a little below the
  // wooden shield's -1.1.
  s->AddPolygon({{-w, h}, {w, h}, {w, -0.4f}, {0, -h - 0.15f}, {-w, -0.4f}}, p::kSteel)
      .AddStroke({{-w, h}, {w, h}, {w, -0.4f}, {0, -h - 0.15f}, {-w, -0.4f}}, 0.08f, p::kSteelDark, true)
      .AddStroke({{0, h - 0.1f}, {0, -h + 0.1f}}, 0.08f, p::kGold);
  return s;
}

// Each half is 1.1 tall, so its planks run from -0.55 to 0.55. Any value other than 1 gives the
// upper half.
SpritePtr WoodenShieldHalf(int half) {
  auto s = std::make_shared<VectorSprite>();
  const float h = kShieldHalfHeight / 2;
  Planks(*s, -h, h);
  // The band sits 0.165 from the centre, towards the unbroken end, close to where the whole shield
  // has it: -0.7 there is -0.15 from the lower half's centre at -0.55.
  s->AddStroke({{-kShieldHalfWidth, half == 1 ? -h * 0.3f : h * 0.3f},
                {kShieldHalfWidth, half == 1 ? -h * 0.3f : h * 0.3f}},
               0.1f, p::kSteelDark);
  // The split edge is ragged.
  const float edge = half == 1 ? h : -h;
  // The splinter points out of the broken end, upwards to 0.7 for the lower half and downwards to
  // -0.7 for the upper.
  s->AddPolygon({{-kShieldHalfWidth, edge}, {-0.05f, edge + (half == 1 ? 0.15f : -0.15f)}, {0.1f, edge}}, p::kWoodDark);
  return s;
}

}  // namespace content::art
