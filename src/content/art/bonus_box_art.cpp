#include "content/art/bonus_box_art.hpp"

#include <cmath>
#include <vector>

#include "content/art/palette.hpp"

namespace content::art {
namespace {
namespace p = palette;
using engine::Color;
using engine::Vec2;
using engine::VectorSprite;

constexpr Color kBalloon = Color::Rgb(214, 64, 52);
constexpr Color kBalloonDark = Color::Rgb(150, 38, 34);
constexpr Color kGore = Color::Rgb(246, 214, 120);
constexpr Color kRope = Color::Rgb(110, 84, 60);
constexpr Color kShine = Color{1, 1, 1, 0.35f};

constexpr Vec2 kBalloonCentre{0, 2.3f};
constexpr float kNeckY = 1.15f;
constexpr float kCrateHalf = 0.7f;

// A balloon's outline: the upper arc of an ellipse closed by a neck at the bottom. `width`
// narrows it for the lighter gores.
std::vector<Vec2> BalloonShape(float width, float height, float neck) {
  constexpr int kSteps = 28;
  constexpr float kFrom = -40 * engine::kDeg2Rad, kTo = 220 * engine::kDeg2Rad;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = kFrom + (kTo - kFrom) * static_cast<float>(i) / kSteps;
    points.push_back(kBalloonCentre + Vec2{width * std::cos(a), height * std::sin(a)});
  }
  points.push_back({-neck, kNeckY});
  points.push_back({neck, kNeckY});
  return points;
}

void AddBalloon(VectorSprite& s) {
  s.AddPolygon(BalloonShape(1.06f, 1.2f, 0.26f), kBalloonDark)
      .AddPolygon(BalloonShape(1.0f, 1.14f, 0.22f), kBalloon)
      .AddPolygon(BalloonShape(0.42f, 1.14f, 0.12f), kGore)
      .AddCircle(kBalloonCentre + Vec2{-0.5f, 0.45f}, 0.2f, kShine);
  // The burner ring the ropes hang from.
  s.AddPolygon({{-0.24f, kNeckY}, {0.24f, kNeckY}, {0.2f, kNeckY - 0.14f}, {-0.2f, kNeckY - 0.14f}}, p::kWoodDark);
  for (const float side : {-1.0f, 1.0f}) {
    s.AddStroke({{0.2f * side, kNeckY - 0.12f}, {(kCrateHalf - 0.08f) * side, kCrateHalf}}, 0.05f, kRope);
  }
}

void AddCrate(VectorSprite& s) {
  const float h = kCrateHalf;
  s.AddPolygon({{-h, -h}, {h, -h}, {h, h}, {-h, h}}, p::kWood);
  // Boards, a brace across them and a dark frame, so it reads as a crate at a glance.
  for (const float y : {-0.23f, 0.23f}) s.AddStroke({{-h, y}, {h, y}}, 0.04f, p::kWoodDark);
  s.AddStroke({{-h, -h}, {-h, h}, {h, h}, {h, -h}}, 0.14f, p::kWoodDark, true);
  for (const Vec2 corner : {Vec2{-h, -h}, Vec2{h, -h}, Vec2{h, h}, Vec2{-h, h}}) {
    s.AddCircle(corner * 0.86f, 0.06f, p::kSteelDark);
  }
  // What is inside: an arrow painted on the front.
  s.AddStroke({{-0.42f, -0.02f}, {0.3f, -0.02f}}, 0.09f, p::kShaft)
      .AddPolygon({{0.26f, -0.17f}, {0.5f, -0.02f}, {0.26f, 0.13f}}, p::kSteel)
      .AddPolygon({{-0.5f, 0.14f}, {-0.34f, -0.02f}, {-0.26f, -0.02f}, {-0.4f, 0.14f}}, p::kFletchRed)
      .AddPolygon({{-0.5f, -0.18f}, {-0.34f, -0.02f}, {-0.26f, -0.02f}, {-0.4f, -0.18f}}, p::kFletchRed);
}
}  // namespace

SpritePtr BonusBox() {
  auto s = std::make_shared<VectorSprite>();
  AddBalloon(*s);
  AddCrate(*s);
  return s;
}

}  // namespace content::art
