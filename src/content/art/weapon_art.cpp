/*
 * Supplies the basic second weapons and the pictures for the weapon slots. The weapons themselves
 * are the throwing-weapon looks for item 0, so their shapes are changed there and not here. Arrow
 * icons all start from one arrow drawn along +x, which a Pen from Diagonal places across the unit
 * square.
 */
#include "content/art/weapon_art.hpp"

#include <vector>

#include "content/art/gear_art.hpp"
#include "content/art/palette.hpp"
#include "content/art/pen.hpp"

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
constexpr Color kNail = Color::Rgb(250, 220, 200);

// An arrow along +x, its shaft from -1.1 to 0.75, and a head for each kind.
void DrawKindArrow(Pen pen, int kind) {
  pen.Polygon({{-1.1f, 0.02f}, {-0.7f, 0.02f}, {-0.85f, 0.22f}, {-1.18f, 0.22f}}, p::kFletchRed)
      .Polygon({{-1.1f, -0.02f}, {-0.7f, -0.02f}, {-0.85f, -0.22f}, {-1.18f, -0.22f}}, p::kFletchWhite)
      .Stroke({{-1.1f, 0}, {0.75f, 0}}, 0.09f, p::kShaft);
  // The notch at the back is at x = 0.74 and the shaft ends at 0.75, so the two meet without a
  // gap.
  const std::vector<Vec2> head = {{0.65f, 0.2f}, {1.05f, 0}, {0.65f, -0.2f}, {0.74f, 0}};
  switch (kind) {
    case 1:
      // The flames go first so that the steel head stays visible on top of them.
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
      // The bomb takes the place of a pointed head. It spans x = 0.63 to 1.17 and so hides the
      // shaft's end at 0.75.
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

SpritePtr SpearShaft() { return SpearShaftLook(0); }
SpritePtr SpearBlade() { return SpearBladeLook(0); }

// Shares the spear head's frame, centred on the node, so it must be placed and turned exactly as
// the head is.
SpritePtr SpearBlood() {
  auto s = std::make_shared<VectorSprite>();
  s->AddPolygon({{-0.25f, 0.05f}, {0.05f, 0.12f}, {0.25f, 0.02f}, {0.05f, -0.1f}, {-0.2f, -0.06f}}, p::kBlood)
      .AddCircle({-0.35f, -0.08f}, 0.05f, p::kBlood);
  return s;
}

SpritePtr Shuriken() { return ShurikenLook(0); }
SpritePtr AxeHandle() { return AxeHandleLook(0); }
SpritePtr AxeHead() { return AxeHeadLook(0); }

SpritePtr ArrowKindIcon(int kind) {
  auto s = IconSprite();
  if (kind == 5) {
    // The triple arrow: three shafts side by side.
    for (float across : {-0.17f, 0.0f, 0.17f}) {
      // Turning the sideways offset by 45 degrees makes it perpendicular to the diagonal shafts:
      // 0.17 becomes about (-0.12, 0.12), moving that arrow's centre from (0.46, 0.46) to (0.34,
      // 0.58). The -0.17 arrow lands opposite, at (0.58, 0.34).
      DrawKindArrow(Diagonal(*s, 0.34f, engine::Vec2{0.46f, 0.46f} + engine::math::Rotate({0, across}, 45)), 0);
    }
    return s;
  }
  DrawKindArrow(Diagonal(*s, 0.36f, {0.46f, 0.46f}), kind);
  return s;
}

// Reuses the picture of bow 0, so the slot follows any change to that bow's drawing.
SpritePtr BowIcon() { return GearIcon(GearKind::Bow, 0); }

SpritePtr HandIcon() {
  auto s = IconSprite();
  // A hand pointing up at the slot, drawn outline first.
  Pen pen(*s);
  // The dark capsules are 0.025 wider in radius than the skin ones: 0.09 against 0.065 and 0.21
  // against 0.185. Both come before the skin, so finger and fist merge with no line between them.
  // The fingertip's outline ends at 0.99, just inside the unit square.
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
