/*
 * Draws the plain sky and the ground strip, both 120 units wide and centred on x = 0, with the
 * ground's surface at y = 0.
 */
#include "content/art/scenery_art.hpp"

#include <cmath>

#include "content/art/palette.hpp"

namespace content::art {
namespace p = palette;
using engine::Color;
using engine::VectorSprite;

namespace {
constexpr float kWide = 120.0f;
}  // namespace

SpritePtr Sky() {
  auto s = std::make_shared<VectorSprite>();
  constexpr int kBands = 28;
  constexpr float kHeight = 60.0f;
  for (int i = 0; i < kBands; ++i) {
    // Dividing by kBands - 1 makes the last band reach exactly 1.
    const float t = static_cast<float>(i) / (kBands - 1);
    const float y0 = -kHeight / 2 + kHeight * i / kBands, y1 = y0 + kHeight / kBands + 0.05f;
    s->AddPolygon({{-kWide / 2, y0}, {kWide / 2, y0}, {kWide / 2, y1}, {-kWide / 2, y1}},
                  Color::Lerp(p::kSkyBottom, p::kSkyTop, t));
  }
  return s;
}

SpritePtr GroundStrip() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon({{-kWide / 2, -14}, {kWide / 2, -14}, {kWide / 2, 0}, {-kWide / 2, 0}}, p::kDirt);
  for (float x = -kWide / 2; x < kWide / 2; x += 3.7f) {
    // The remainder scatters the spots without random numbers, between 2 and 11 deep: x = -60
    // gives 438 mod 9 = 6, so y = -8.
    s->AddCircle({x + 1.2f, -2.0f - std::fmod(std::fabs(x * 7.3f), 9.0f)}, 0.3f, p::kDirtDark);
  }
  s->AddPolygon({{-kWide / 2, -0.7f}, {kWide / 2, -0.7f}, {kWide / 2, 0.05f}, {-kWide / 2, 0.05f}}, p::kGrass);
  for (float x = -kWide / 2; x < kWide / 2; x += 0.9f) {
    // The sine varies the blades' height from 0.25 to 0.65.
    s->AddPolygon({{x, 0}, {x + 0.5f, 0}, {x + 0.2f, 0.45f + 0.2f * std::sin(x * 3.1f)}}, p::kGrassDark);
  }
  return s;
}

}  // namespace content::art
