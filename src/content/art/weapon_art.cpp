#include "content/art/weapon_art.hpp"

#include <vector>

#include "content/art/palette.hpp"

namespace content::art {
namespace {
namespace p = palette;
using engine::Color;
using engine::Vec2;
using engine::VectorSprite;

constexpr Color kFlame = Color::Rgb(255, 140, 40);
constexpr Color kFlameCore = Color::Rgb(255, 222, 110);
constexpr Color kIce = Color::Rgb(160, 224, 255);
constexpr Color kIceDark = Color::Rgb(90, 170, 220);
constexpr Color kPoison = Color::Rgb(110, 200, 70);
constexpr Color kPoisonDark = Color::Rgb(60, 130, 40);
constexpr Color kBomb = Color::Rgb(44, 40, 46);
constexpr Color kPierce = Color::Rgb(190, 140, 255);
constexpr Color kPierceDark = Color::Rgb(120, 80, 190);
constexpr Color kStarSteel = Color::Rgb(120, 128, 142);
constexpr Color kStarEdge = Color::Rgb(214, 220, 228);
constexpr Color kEdgeShine = Color::Rgb(236, 240, 246);
constexpr Color kNail = Color::Rgb(250, 220, 200);

// Draws shapes given in a weapon's own frame into a sprite through a placement: the weapon
// itself is drawn as it is, its slot icon turned along the icon's diagonal and scaled down.
class Pen {
 public:
  Pen(VectorSprite& sprite, Vec2 origin = {}, float angle = 0, float scale = 1)
      : s_(sprite), origin_(origin), angle_(angle), scale_(scale) {}

  Pen& Polygon(std::vector<Vec2> points, Color c) {
    s_.AddPolygon(Map(std::move(points)), c);
    return *this;
  }
  Pen& Stroke(std::vector<Vec2> points, float width, Color c, bool closed = false) {
    s_.AddStroke(Map(std::move(points)), width * scale_, c, closed);
    return *this;
  }
  Pen& Capsule(Vec2 a, Vec2 b, float radius, Color c) {
    s_.AddCapsule(At(a), At(b), radius * scale_, c);
    return *this;
  }
  Pen& Circle(Vec2 centre, float radius, Color c) {
    s_.AddCircle(At(centre), radius * scale_, c);
    return *this;
  }

 private:
  Vec2 At(Vec2 q) const { return origin_ + engine::math::Rotate(q * scale_, angle_); }
  std::vector<Vec2> Map(std::vector<Vec2> points) const {
    for (Vec2& q : points) q = At(q);
    return points;
  }

  VectorSprite& s_;
  Vec2 origin_;
  float angle_;
  float scale_;
};

std::shared_ptr<VectorSprite> IconSprite() {
  auto s = std::make_shared<VectorSprite>();
  s->SetBounds({{0, 0}, {1, 1}});
  return s;
}

// An icon's pen: the weapon's +x along the diagonal to the top-right corner.
Pen Diagonal(VectorSprite& s, float scale, Vec2 centre = {0.5f, 0.5f}) { return Pen(s, centre, 45, scale); }

void DrawSpearShaft(Pen pen) {
  pen.Stroke({{-2.3f, 0}, {1.72f, 0}}, 0.16f, p::kWoodDark)
      .Stroke({{-2.28f, 0}, {1.7f, 0}}, 0.1f, p::kWood)
      .Capsule({-0.28f, 0}, {0.28f, 0}, 0.1f, p::kBelt)
      .Capsule({-2.32f, 0}, {-2.18f, 0}, 0.09f, p::kSteelDark);
}

void DrawSpearBlade(Pen pen) {
  pen.Polygon({{-0.32f, 0}, {-0.1f, 0.17f}, {0.18f, 0.1f}, {0.33f, 0}, {0.18f, -0.1f}, {-0.1f, -0.17f}}, p::kSteel)
      .Stroke({{-0.28f, 0}, {0.28f, 0}}, 0.035f, p::kSteelDark)
      .Capsule({-0.4f, 0}, {-0.3f, 0}, 0.08f, p::kSteelDark);
}

void DrawShuriken(Pen pen) {
  std::vector<Vec2> star;
  for (int i = 0; i < 8; ++i) {
    const float r = i % 2 == 0 ? 0.5f : 0.15f;
    star.push_back(engine::math::Rotate({r, 0}, 45.0f * i));
  }
  std::vector<Vec2> inner;
  for (const Vec2& q : star) inner.push_back(q * 0.62f);
  pen.Polygon(star, kStarSteel).Polygon(inner, kStarEdge).Circle({0, 0}, 0.1f, p::kSteelDark).Circle({0, 0}, 0.05f, p::kOutline);
}

void DrawAxeHandle(Pen pen) {
  pen.Stroke({{-0.95f, 0}, {0.82f, 0}}, 0.19f, p::kWoodDark)
      .Stroke({{-0.93f, 0}, {0.8f, 0}}, 0.12f, p::kWood)
      .Capsule({-0.9f, 0}, {-0.55f, 0}, 0.1f, p::kBelt);
}

void DrawAxeHead(Pen pen) {
  pen.Polygon({{0.42f, 0.05f}, {0.78f, 0.05f}, {0.86f, 0.3f}, {1.08f, 0.62f}, {0.95f, 0.8f}, {0.62f, 0.9f},
               {0.4f, 0.78f}, {0.5f, 0.42f}},
              p::kSteelDark)
      .Polygon({{0.5f, 0.12f}, {0.72f, 0.12f}, {0.8f, 0.34f}, {1.0f, 0.64f}, {0.92f, 0.74f}, {0.64f, 0.82f},
                {0.48f, 0.74f}, {0.56f, 0.42f}},
               p::kSteel)
      .Stroke({{1.06f, 0.63f}, {0.95f, 0.78f}, {0.63f, 0.88f}}, 0.05f, kEdgeShine)
      .Polygon({{0.48f, -0.06f}, {0.74f, -0.06f}, {0.68f, -0.22f}, {0.54f, -0.22f}}, p::kSteelDark);
}

// An arrow along +x, its shaft from -1.1 to 0.75, and a head for each kind.
void DrawKindArrow(Pen pen, int kind) {
  pen.Polygon({{-1.1f, 0.02f}, {-0.7f, 0.02f}, {-0.85f, 0.22f}, {-1.18f, 0.22f}}, p::kFletchRed)
      .Polygon({{-1.1f, -0.02f}, {-0.7f, -0.02f}, {-0.85f, -0.22f}, {-1.18f, -0.22f}}, p::kFletchWhite)
      .Stroke({{-1.1f, 0}, {0.75f, 0}}, 0.09f, p::kShaft);
  const std::vector<Vec2> head = {{0.65f, 0.2f}, {1.05f, 0}, {0.65f, -0.2f}, {0.74f, 0}};
  switch (kind) {
    case 1:
      pen.Polygon({{0.3f, 0.08f}, {0.5f, 0.42f}, {0.62f, 0.12f}, {0.72f, 0.34f}, {0.8f, 0}, {0.3f, -0.08f}}, kFlame)
          .Polygon({{0.42f, 0.05f}, {0.55f, 0.24f}, {0.66f, 0.05f}}, kFlameCore)
          .Polygon(head, p::kSteel);
      break;
    case 2:
      pen.Polygon(head, kIce)
          .Stroke({{0.62f, -0.32f}, {0.62f, 0.32f}}, 0.06f, kIceDark)
          .Stroke({{0.34f, -0.16f}, {0.9f, 0.16f}}, 0.06f, kIceDark)
          .Stroke({{0.34f, 0.16f}, {0.9f, -0.16f}}, 0.06f, kIceDark);
      break;
    case 3:
      pen.Polygon(head, kPoison).Circle({0.55f, -0.3f}, 0.09f, kPoisonDark).Circle({0.35f, -0.38f}, 0.06f, kPoisonDark);
      break;
    case 4:
      pen.Circle({0.9f, 0}, 0.27f, kBomb)
          .Capsule({1.05f, 0.2f}, {1.15f, 0.33f}, 0.04f, p::kBelt)
          .Circle({1.18f, 0.37f}, 0.08f, kFlameCore);
      break;
    case 6:
      pen.Polygon({{0.55f, 0.13f}, {1.2f, 0}, {0.55f, -0.13f}}, kPierce)
          .Stroke({{0.5f, 0.2f}, {0.5f, -0.2f}}, 0.07f, kPierceDark)
          .Stroke({{0.38f, 0.16f}, {0.38f, -0.16f}}, 0.05f, kPierceDark);
      break;
    default:
      pen.Polygon(head, p::kSteel).Stroke({{0.68f, 0}, {1.0f, 0}}, 0.03f, p::kSteelDark);
      break;
  }
}
}  // namespace

SpritePtr SpearShaft() {
  auto s = std::make_shared<VectorSprite>();
  DrawSpearShaft(Pen(*s));
  return s;
}

SpritePtr SpearBlade() {
  auto s = std::make_shared<VectorSprite>();
  DrawSpearBlade(Pen(*s));
  return s;
}

SpritePtr SpearBlood() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon({{-0.25f, 0.05f}, {0.05f, 0.12f}, {0.25f, 0.02f}, {0.05f, -0.1f}, {-0.2f, -0.06f}}, p::kBlood)
      .AddCircle({-0.35f, -0.08f}, 0.05f, p::kBlood);
  return s;
}

SpritePtr Shuriken() {
  auto s = std::make_shared<VectorSprite>();
  DrawShuriken(Pen(*s));
  return s;
}

SpritePtr AxeHandle() {
  auto s = std::make_shared<VectorSprite>();
  DrawAxeHandle(Pen(*s));
  return s;
}

SpritePtr AxeHead() {
  auto s = std::make_shared<VectorSprite>();
  DrawAxeHead(Pen(*s));
  return s;
}

SpritePtr SpearIcon() {
  auto s = IconSprite();
  DrawSpearShaft(Diagonal(*s, 0.2f, {0.42f, 0.42f}));
  DrawSpearBlade(Diagonal(*s, 0.2f, engine::Vec2{0.42f, 0.42f} + engine::math::Rotate({0.4f, 0}, 45)));
  return s;
}

SpritePtr ShurikenIcon() {
  auto s = IconSprite();
  DrawShuriken(Pen(*s, {0.5f, 0.5f}, 0, 0.9f));
  return s;
}

SpritePtr AxeIcon() {
  auto s = IconSprite();
  DrawAxeHandle(Diagonal(*s, 0.42f, {0.4f, 0.36f}));
  DrawAxeHead(Diagonal(*s, 0.42f, {0.4f, 0.36f}));
  return s;
}

SpritePtr ArrowKindIcon(int kind) {
  auto s = IconSprite();
  if (kind == 5) {
    // The triple arrow: three shafts side by side.
    for (float across : {-0.17f, 0.0f, 0.17f}) {
      DrawKindArrow(Diagonal(*s, 0.34f, engine::Vec2{0.46f, 0.46f} + engine::math::Rotate({0, across}, 45)), 0);
    }
    return s;
  }
  DrawKindArrow(Diagonal(*s, 0.36f, {0.46f, 0.46f}), kind);
  return s;
}

SpritePtr BowIcon() {
  auto s = IconSprite();
  const std::vector<Vec2> limb = {{-0.4f, 1.38f}, {-0.05f, 1.15f}, {0.18f, 0.7f}, {0.26f, 0.0f},
                                  {0.18f, -0.7f}, {-0.05f, -1.15f}, {-0.4f, -1.38f}};
  Pen pen(*s, {0.5f, 0.5f}, 45, 0.3f);
  pen.Stroke({{-0.4f, 1.38f}, {-0.4f, -1.38f}}, 0.05f, p::kString).Stroke(limb, 0.2f, p::kWoodDark).Stroke(limb, 0.11f, p::kWood);
  return s;
}

SpritePtr HandIcon() {
  auto s = IconSprite();
  // A hand pointing up at the slot, drawn outline first.
  Pen pen(*s);
  pen.Capsule({0.5f, 0.55f}, {0.5f, 0.9f}, 0.09f, p::kOutline)
      .Capsule({0.35f, 0.18f}, {0.62f, 0.45f}, 0.21f, p::kOutline)
      .Capsule({0.5f, 0.55f}, {0.5f, 0.9f}, 0.065f, p::kSkin)
      .Capsule({0.35f, 0.18f}, {0.62f, 0.45f}, 0.185f, p::kSkin)
      .Circle({0.5f, 0.9f}, 0.04f, kNail)
      .Stroke({{0.6f, 0.42f}, {0.72f, 0.34f}}, 0.03f, p::kSkinShade)
      .Stroke({{0.62f, 0.3f}, {0.72f, 0.22f}}, 0.03f, p::kSkinShade);
  return s;
}

}  // namespace content::art
