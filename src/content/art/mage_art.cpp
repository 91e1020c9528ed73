/*
 * Builds the mage's clothing, staff and shield as sprites in their own local frames. MageBody
 * takes an archer's body in the robe's colours and appends the robe and hat, while staff, shield
 * and ring are separate sprites. Within each piece, later shapes lie over earlier ones.
 */
#include "content/art/mage_art.hpp"

#include <cmath>

#include "content/art/palette.hpp"

namespace content::art {
namespace p = palette;
using engine::Color;
using engine::Vec2;
using engine::VectorSprite;

namespace {
constexpr Color kRobe = Color::Rgb(92, 52, 156);
constexpr Color kRobeDark = Color::Rgb(62, 34, 112);
constexpr Color kRobeHood = Color::Rgb(78, 44, 136);
constexpr Color kRobeTrim = Color::Rgb(226, 190, 80);
constexpr Color kFireOrb = Color::Rgb(255, 140, 40);
constexpr Color kIceOrb = Color::Rgb(120, 210, 255);
// Shared by the bubble, its rim and the reflecting ring, so a change here resizes all three
// together.
constexpr float kShieldRadius = 2.7f;

// Points run counter-clockwise from (radius, 0) and the first is not repeated, so the stroke must
// be drawn closed. With 48 points the corners are 7.5 degrees apart.
std::vector<Vec2> Circle(float radius, int points) {
  std::vector<Vec2> out;
  for (int i = 0; i < points; ++i) {
    const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(points);
    out.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return out;
}
}  // namespace

Outfit MageOutfit() {
  // The values are matched by position, so their order must follow Outfit's fields.
  return {kRobe, kRobeDark, kRobeHood};
}

SpritePtr MageRobe() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon({{-0.6f, 0.3f}, {0.6f, 0.3f}, {0.95f, -2.25f}, {-0.95f, -2.25f}}, kRobe)
      .AddPolygon({{-0.1f, 0.3f}, {0.25f, 0.3f}, {0.45f, -2.25f}, {0.05f, -2.25f}}, kRobeDark)
      .AddStroke({{-0.95f, -2.2f}, {0.95f, -2.2f}}, 0.12f, kRobeTrim);
  return s;
}

SpritePtr MageHat() {
  auto s = std::make_shared<VectorSprite>();
  // The brim comes first so the cone and band cover its upper edge. The cone's last point bends
  // inwards, which makes the tip lean back.
  s->AddPolygon({{-0.95f, 0.28f}, {0.95f, 0.28f}, {0.8f, 0.5f}, {-0.8f, 0.5f}}, kRobeDark)
      .AddPolygon({{-0.55f, 0.45f}, {0.55f, 0.45f}, {0.2f, 1.3f}, {-0.35f, 1.75f}, {-0.2f, 1.25f}},
                  kRobe)
      .AddStroke({{-0.55f, 0.5f}, {0.55f, 0.5f}}, 0.1f, kRobeTrim)
      .AddCircle({0.05f, 0.95f}, 0.08f, kRobeTrim);
  return s;
}

SpritePtr Staff(bool ice) {
  const Color orb = ice ? kIceOrb : kFireOrb;
  auto s = std::make_shared<VectorSprite>();
  // The orb overlaps its holder and is layered as halo, solid core and highlight. Moving it means
  // moving all three circles.
  s->AddCapsule({0, -1.7f}, {0, 2.15f}, 0.09f, p::kWoodDark)
      .AddPolygon({{-0.25f, 2.1f}, {0.25f, 2.1f}, {0.15f, 2.3f}, {-0.15f, 2.3f}}, p::kWood)
      .AddCircle({0, 2.45f}, 0.45f, Color{orb.r, orb.g, orb.b, 0.35f})
      .AddCircle({0, 2.45f}, 0.26f, orb)
      .AddCircle({-0.07f, 2.52f}, 0.09f, Color::Rgb(255, 250, 230));
  return s;
}

SpritePtr EnergyShield() {
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, kShieldRadius, Color::Rgb(90, 170, 255, 0.22f))
      .AddCircle({-0.6f, 0.7f}, 0.9f, Color::Rgb(200, 235, 255, 0.18f))
      .AddStroke(Circle(kShieldRadius, 48), 0.12f, Color::Rgb(150, 215, 255, 0.85f), true);
  return s;
}

SpritePtr ReflectingRing() {
  auto s = std::make_shared<VectorSprite>();
  // Lies 0.2 inside the shield's rim, so both stay visible when shown together.
  s->AddStroke(Circle(kShieldRadius - 0.2f, 48), 0.14f, Color::Rgb(255, 210, 90, 0.9f), true);
  return s;
}

std::vector<SpritePtr> MageBody() {
  // The order is significant: robe and hat take the last two places, after whatever ArcherBody
  // returns.
  std::vector<SpritePtr> looks = ArcherBody(MageOutfit());
  looks.push_back(MageRobe());
  looks.push_back(MageHat());
  return looks;
}

}  // namespace content::art
