#include "content/art/scenery_art.hpp"

#include <cmath>

#include "content/art/palette.hpp"

namespace content::art {
namespace p = palette;
using engine::Color;
using engine::Vec2;
using engine::VectorSprite;

namespace {
constexpr float kWide = 120.0f;

// A hill range as a polygon: a sum of two sines over the width, closed along y = 0.
std::vector<Vec2> HillOutline(float height, float wave1, float wave2, float phase) {
  std::vector<Vec2> points;
  for (float x = -kWide / 2; x <= kWide / 2 + 0.01f; x += 1.5f) {
    const float y = height + 1.6f * std::sin(x * wave1 + phase) + 0.9f * std::sin(x * wave2 + 2 * phase);
    points.push_back({x, y});
  }
  points.push_back({kWide / 2, -2});
  points.push_back({-kWide / 2, -2});
  return points;
}
}  // namespace

SpritePtr Sky() {
  auto s = std::make_shared<VectorSprite>();
  constexpr int kBands = 28;
  constexpr float kHeight = 60.0f;
  for (int i = 0; i < kBands; ++i) {
    const float t = static_cast<float>(i) / (kBands - 1);
    const float y0 = -kHeight / 2 + kHeight * i / kBands, y1 = y0 + kHeight / kBands + 0.05f;
    s->AddPolygon({{-kWide / 2, y0}, {kWide / 2, y0}, {kWide / 2, y1}, {-kWide / 2, y1}},
                  Color::Lerp(p::kSkyBottom, p::kSkyTop, t));
  }
  return s;
}

SpritePtr FarHills() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon(HillOutline(5.0f, 0.11f, 0.23f, 0.7f), p::kFarHills);
  return s;
}

SpritePtr NearHills() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon(HillOutline(2.5f, 0.08f, 0.31f, 2.1f), p::kNearHills);
  return s;
}

SpritePtr Cloud() {
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({-1.4f, 0}, 1.1f, p::kCloud)
      .AddCircle({0, 0.5f}, 1.5f, p::kCloud)
      .AddCircle({1.5f, 0.1f}, 1.0f, p::kCloud)
      .AddCapsule({-2.2f, -0.5f}, {2.2f, -0.5f}, 0.6f, p::kCloud);
  return s;
}

SpritePtr Sun() {
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, 3.2f, Color{p::kSun.r, p::kSun.g, p::kSun.b, 0.25f}).AddCircle({0, 0}, 2.2f, p::kSun);
  return s;
}

SpritePtr GroundStrip() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon({{-kWide / 2, -14}, {kWide / 2, -14}, {kWide / 2, 0}, {-kWide / 2, 0}}, p::kDirt);
  for (float x = -kWide / 2; x < kWide / 2; x += 3.7f) {
    s->AddCircle({x + 1.2f, -2.0f - std::fmod(std::fabs(x * 7.3f), 9.0f)}, 0.3f, p::kDirtDark);
  }
  s->AddPolygon({{-kWide / 2, -0.7f}, {kWide / 2, -0.7f}, {kWide / 2, 0.05f}, {-kWide / 2, 0.05f}}, p::kGrass);
  for (float x = -kWide / 2; x < kWide / 2; x += 0.9f) {
    s->AddPolygon({{x, 0}, {x + 0.5f, 0}, {x + 0.2f, 0.45f + 0.2f * std::sin(x * 3.1f)}}, p::kGrassDark);
  }
  return s;
}

}  // namespace content::art
