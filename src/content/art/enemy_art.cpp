/*
 * Draws the enemies' helmets, head apples, platform and flying imp as fixed lists of shapes. Order
 * within a list matters, because later shapes cover earlier ones: limbs that belong behind come
 * first. The imp is returned as separate sprites whose places in the vector are a contract with
 * whoever attaches them.
 */
#include "content/art/enemy_art.hpp"

#include "content/art/palette.hpp"

namespace content::art {
namespace p = palette;
using engine::Color;
using engine::VectorSprite;

// Levels add up instead of choosing separate drawings: the shell and brim are drawn at any level,
// 2 adds the crest, and 3 adds the plume and turns the shell gold. A level below 1 therefore looks
// like 1, and one above 3 looks like 3.
SpritePtr Helmet(int level) {
  auto s = std::make_shared<VectorSprite>();
  const Color shell = level >= 3 ? p::kGold : p::kSteel;
  s->AddPolygon({{-0.68f, -0.1f}, {-0.6f, 0.35f}, {-0.3f, 0.62f}, {0.1f, 0.68f}, {0.5f, 0.5f}, {0.7f, 0.1f},
                 {0.72f, -0.1f}},
                shell)
      .AddPolygon({{-0.72f, -0.22f}, {0.76f, -0.22f}, {0.76f, -0.05f}, {-0.72f, -0.05f}}, p::kSteelDark);
  if (level >= 2) s->AddPolygon({{-0.15f, 0.6f}, {0.12f, 0.66f}, {0.05f, 0.98f}, {-0.2f, 0.9f}}, p::kSteelDark);
  // The plume starts at (0, 0.95), inside the top of the level 2 crest, so it needs that crest
  // drawn under it.
  if (level >= 3) s->AddCapsule({0.0f, 0.95f}, {0.55f, 1.25f}, 0.12f, p::kFletchRed);
  return s;
}

SpritePtr Apple() {
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, 0.3f, Color::Rgb(200, 30, 36))
      .AddCircle({-0.1f, 0.08f}, 0.09f, Color::Rgb(240, 110, 100))
      .AddStroke({{0, 0.22f}, {0.05f, 0.42f}}, 0.05f, p::kWoodDark)
      .AddPolygon({{0.05f, 0.36f}, {0.28f, 0.46f}, {0.1f, 0.3f}}, p::kGrass);
  return s;
}

// Keeps the outline, stem and leaf of Apple(), so the two can be swapped on a head without moving
// anything. A change to the outline of one belongs in the other too.
SpritePtr GoldenApple() {
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, 0.3f, Color::Rgb(226, 170, 30))
      .AddCircle({-0.1f, 0.08f}, 0.1f, Color::Rgb(255, 238, 150))
      .AddStroke({{0, 0.22f}, {0.05f, 0.42f}}, 0.05f, p::kWoodDark)
      .AddPolygon({{0.05f, 0.36f}, {0.28f, 0.46f}, {0.1f, 0.3f}}, p::kGrass);
  return s;
}

SpritePtr Platform() {
  auto s = std::make_shared<VectorSprite>();
  // The top edge lies at y = 0 so that feet placed at the node's origin stand on it. The slab and
  // its two brackets hang below, down to -0.85.
  s->AddPolygon({{-1.3f, 0}, {1.3f, 0}, {1.2f, -0.4f}, {-1.2f, -0.4f}}, p::kWood)
      .AddStroke({{-1.25f, -0.05f}, {1.25f, -0.05f}}, 0.06f, p::kWoodDark)
      .AddPolygon({{-0.9f, -0.4f}, {-0.5f, -0.4f}, {-0.7f, -0.85f}}, p::kWoodDark)
      .AddPolygon({{0.5f, -0.4f}, {0.9f, -0.4f}, {0.7f, -0.85f}}, p::kWoodDark);
  return s;
}

namespace {
constexpr Color kImpSkin = Color::Rgb(118, 52, 128);
constexpr Color kImpShade = Color::Rgb(78, 32, 88);
constexpr Color kImpBelly = Color::Rgb(160, 92, 160);
constexpr Color kImpWing = Color::Rgb(150, 58, 92);
constexpr Color kImpWingFar = Color::Rgb(104, 38, 66);
constexpr Color kHorn = Color::Rgb(232, 222, 196);
constexpr Color kImpEye = Color::Rgb(255, 222, 60);

SpritePtr ImpBody() {
  auto s = std::make_shared<VectorSprite>();
  // Tail and legs go in before the torso, which hides their upper ends. The arm goes in last
  // because it crosses the belly on the -x side, the way the imp faces.
  s->AddStroke({{0.3f, -0.6f}, {0.9f, -1.15f}, {1.35f, -0.95f}}, 0.12f, kImpShade)
      .AddPolygon({{1.25f, -0.8f}, {1.6f, -0.95f}, {1.3f, -1.15f}}, kImpShade)
      .AddCapsule({0.2f, -0.9f}, {0.28f, -1.35f}, 0.13f, kImpShade)
      .AddCapsule({-0.15f, -0.9f}, {-0.28f, -1.35f}, 0.13f, kImpShade)
      .AddCapsule({0, 0.45f}, {0.05f, -0.55f}, 0.5f, kImpSkin)
      .AddCapsule({-0.18f, 0.3f}, {-0.12f, -0.45f}, 0.26f, kImpBelly)
      .AddCapsule({-0.2f, 0.4f}, {-0.75f, 0.05f}, 0.12f, kImpShade)
      .AddCircle({-0.82f, 0.05f}, 0.15f, kImpSkin)
      .AddPolygon({{-0.95f, 0.12f}, {-1.12f, 0.2f}, {-0.97f, 0.0f}}, kHorn);
  return s;
}

SpritePtr ImpHead() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon({{0.1f, 0.35f}, {0.35f, 0.75f}, {0.75f, 0.95f}, {0.45f, 0.6f}, {0.3f, 0.28f}}, kHorn)
      .AddPolygon({{-0.2f, 0.38f}, {-0.1f, 0.85f}, {0.2f, 1.1f}, {0.08f, 0.7f}, {0.05f, 0.35f}}, kHorn)
      .AddCircle({0, 0}, 0.5f, kImpSkin)
      .AddPolygon({{-0.3f, 0.1f}, {-0.68f, -0.1f}, {-0.3f, -0.28f}}, kImpSkin)
      .AddCircle({-0.22f, 0.1f}, 0.11f, kImpEye)
      .AddStroke({{-0.22f, 0.02f}, {-0.22f, 0.18f}}, 0.03f, palette::kEye)
      .AddStroke({{-0.55f, -0.18f}, {-0.2f, -0.28f}}, 0.04f, kImpShade)
      .AddPolygon({{-0.45f, -0.2f}, {-0.4f, -0.36f}, {-0.36f, -0.21f}}, kHorn);
  return s;
}

SpritePtr ImpWing(Color membrane) {
  auto s = std::make_shared<VectorSprite>();
  // The shoulder is at the origin, so turning the node flaps the wing about its joint. The bones
  // fan out from the wrist at (1.2, 1.7) and are stroked over the membrane.
  s->AddPolygon({{0, 0}, {0.4f, 0.9f}, {1.2f, 1.7f}, {2.0f, 1.9f}, {1.7f, 1.2f}, {1.95f, 0.75f}, {1.35f, 0.55f},
                 {1.35f, 0.05f}, {0.7f, 0.15f}},
                membrane)
      .AddStroke({{0, 0}, {1.2f, 1.7f}, {2.0f, 1.9f}}, 0.09f, kImpShade)
      .AddStroke({{1.2f, 1.7f}, {1.7f, 1.2f}}, 0.06f, kImpShade)
      .AddStroke({{1.2f, 1.7f}, {1.35f, 0.55f}}, 0.06f, kImpShade)
      .AddStroke({{1.2f, 1.7f}, {0.9f, 0.3f}}, 0.06f, kImpShade);
  return s;
}
}  // namespace

// Near and far wing share one shape and differ in membrane colour, the far one darker. Keep this
// order: body, head, near wing, far wing.
std::vector<SpritePtr> FlyingEnemyBody() { return {ImpBody(), ImpHead(), ImpWing(kImpWing), ImpWing(kImpWingFar)}; }

}  // namespace content::art
