/*
 * Rebuilds a sprite shape by shape with icy colours and adds pale highlights on top. The source
 * sprite is only read, and geometry, pivot and bounds carry over so the result can stand in its
 * place.
 */
#include "content/art/frozen_art.hpp"

#include <type_traits>

namespace content::art {
namespace {
using engine::Color;
using engine::Vec2;

constexpr Color kDeepIce = Color::Rgb(92, 156, 214);
constexpr Color kPaleIce = Color::Rgb(232, 248, 255);
// A little of the part's own colour shows through the ice, so the parts stay apart.
constexpr float kOwnTint = 0.12f;
// Frost catches the light along the edges and on the rounded parts.
constexpr Color kFrozenArtFrost = Color::Rgb(250, 254, 255, 0.75f);
constexpr float kFrostEdge = 0.035f;

// Brightness picks a point between deep and pale ice, then 12% of the original colour is mixed in.
// Black gives 88% of kDeepIce; white gives 88% of kPaleIce plus 0.12 per channel. Alpha is kept.
Color Ice(Color c) {
  const float light = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  auto mix = [&](float deep, float pale, float own) {
    return (deep + (pale - deep) * light) * (1 - kOwnTint) + own * kOwnTint;
  };
  return {mix(kDeepIce.r, kPaleIce.r, c.r), mix(kDeepIce.g, kPaleIce.g, c.g), mix(kDeepIce.b, kPaleIce.b, c.b), c.a};
}
}  // namespace

SpritePtr Frozen(const SpritePtr& sprite) {
  auto ice = std::make_shared<engine::VectorSprite>();
  // A null sprite gives an empty one, so the result is never null.
  if (!sprite) return ice;
  for (const engine::Shape& shape : sprite->Shapes()) {
    std::visit(
        [&](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<T, engine::PolygonShape>) {
            ice->AddPolygon(s.points, Ice(s.color)).AddStroke(s.points, kFrostEdge, kFrozenArtFrost, true);
          } else if constexpr (std::is_same_v<T, engine::CircleShape>) {
            // The highlight stays inside the disc: its centre lies about 0.5 radii out and it
            // reaches 0.28 further.
            ice->AddCircle(s.center, s.radius, Ice(s.color))
                .AddCircle(s.center + Vec2{-0.35f, 0.35f} * s.radius, s.radius * 0.28f, kFrozenArtFrost);
          } else if constexpr (std::is_same_v<T, engine::CapsuleShape>) {
            const Vec2 shine = Vec2{-0.4f, 0.3f} * s.radius;
            ice->AddCapsule(s.a, s.b, s.radius, Ice(s.color))
                .AddCapsule(s.a + shine, s.b + shine, s.radius * 0.25f, kFrozenArtFrost);
          } else {
            // Takes whatever is not a polygon, circle or capsule, and so needs a stroke's members.
            // Strokes get no frost.
            ice->AddStroke(s.points, s.width, Ice(s.color), s.closed);
          }
        },
        shape);
  }
  ice->SetPivot(sprite->Pivot());
  if (!sprite->Bounds().IsEmpty()) ice->SetBounds(sprite->Bounds());  // bounds set by hand stay
  return ice;
}

}  // namespace content::art
