/*
 * Builds each effect sprite from a few polygons, discs and strokes around the origin. Discs are
 * added from the largest to the smallest, so the inner ones stay visible over the outer. Each call
 * makes a new sprite.
 */
#include "content/art/effect_art.hpp"

namespace content::art {
using engine::Color;
using engine::VectorSprite;

namespace {
// The points are 11.25 degrees apart and end at 348.75, without repeating the first. Callers pass
// `true` to AddStroke to join the ends.
std::vector<engine::Vec2> CirclePoints(float radius) {
  constexpr int kPoints = 32;
  std::vector<engine::Vec2> points;
  for (int i = 0; i < kPoints; ++i) points.push_back(engine::Vec2::FromAngle(360.0f * i / kPoints) * radius);
  return points;
}
}  // namespace

SpritePtr Flame() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon({{0, 0.5f}, {0.22f, 0.05f}, {0.3f, -0.2f}, {0.15f, -0.42f}, {-0.15f, -0.42f}, {-0.3f, -0.2f},
                 {-0.22f, 0.05f}},
                Color{});
  return s;
}

SpritePtr IceShard() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon({{-0.5f, 0}, {0, 0.12f}, {0.5f, 0}, {0, -0.12f}}, Color{});
  return s;
}

// The outer disc is translucent for a soft edge. The two inner ones shift up and left, yet stay
// within the disc beneath.
SpritePtr Fireball() {
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, 0.55f, Color::Rgb(200, 40, 20, 0.45f))
      .AddCircle({0, 0}, 0.42f, Color::Rgb(240, 110, 30))
      .AddCircle({-0.06f, 0.04f}, 0.28f, Color::Rgb(255, 200, 70))
      .AddCircle({-0.1f, 0.08f}, 0.13f, Color::Rgb(255, 250, 210));
  return s;
}

// Radii and offsets match Fireball's, so the two differ only in colour; resize them together.
SpritePtr IceBall() {
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, 0.55f, Color::Rgb(60, 140, 230, 0.45f))
      .AddCircle({0, 0}, 0.42f, Color::Rgb(110, 190, 250))
      .AddCircle({-0.06f, 0.04f}, 0.28f, Color::Rgb(190, 235, 255))
      .AddCircle({-0.1f, 0.08f}, 0.13f, Color::Rgb(245, 252, 255));
  return s;
}

SpritePtr PoisonGlob() {
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, 0.26f, Color::Rgb(70, 150, 40))
      .AddCircle({0, 0}, 0.2f, Color::Rgb(130, 220, 60))
      .AddCircle({-0.07f, 0.07f}, 0.06f, Color::Rgb(230, 255, 200));
  return s;
}

// The rim stroke runs at 0.86, just outside the 0.85 disc, and so covers that disc's edge.
SpritePtr BlackHole() {
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, 1.0f, Color::Rgb(150, 80, 230, 0.35f))
      .AddCircle({0, 0}, 0.85f, Color::Rgb(60, 20, 90))
      .AddCircle({0, 0}, 0.62f, Color::Rgb(18, 6, 28))
      .AddStroke(CirclePoints(0.86f), 0.06f, Color::Rgb(220, 170, 255, 0.85f), true);
  return s;
}

// Alpha scales with the given colour's own, so a faint colour gives a faint glow. For alpha 1 the
// discs have 0.35, 0.6 and 1; where they overlap, the opacity builds up towards the centre.
SpritePtr Glow(Color color) {
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, 0.5f, Color{color.r, color.g, color.b, color.a * 0.35f})
      .AddCircle({0, 0}, 0.35f, Color{color.r, color.g, color.b, color.a * 0.6f})
      .AddCircle({0, 0}, 0.2f, color);
  return s;
}

SpritePtr Ring(Color color) {
  auto s = std::make_shared<VectorSprite>();
  s->AddStroke(CirclePoints(1.0f), 0.04f, color, true);
  return s;
}

}  // namespace content::art
