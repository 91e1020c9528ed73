/*
 * Makes the shop pictures and answers how many items a kind has. GearIcon picks a picture function
 * by kind, which looks up the item's style and runs the same drawing code as the worn or thrown
 * item, here turned and scaled to fit the unit square.
 */
#include "content/art/gear_art.hpp"

#include "content/art/gear_drawings.hpp"
#include "content/art/palette.hpp"

namespace content::art {
namespace {
using engine::Vec2;

SpritePtr HelmetPicture(int id) {
  // On the archer's own head, so a hood or a crown reads as headwear; helmet 0 is the bare head.
  auto s = IconSprite();
  // At scale 0.34 even the tall wizard hat fits: its tip at 1.58 lands at 0.36 + 1.58 * 0.34,
  // about 0.90.
  Pen pen(*s, {0.5f, 0.36f}, 0, 0.34f);
  pen.Copy(*Head(PlayerOutfit()));
  DrawHelmet(pen, HelmetStyleOf(id));
  return s;
}

SpritePtr BowPicture(int id) {
  auto s = IconSprite();
  Pen pen(*s, {0.5f, 0.5f}, 45, 0.3f);
  // DrawBow leaves out the string, so the icon ties its own between the nocks.
  pen.Stroke({{-0.4f, 1.38f}, {-0.4f, -1.38f}}, 0.05f, palette::kString);
  DrawBow(pen, BowStyleOf(id));
  return s;
}

SpritePtr SpearPicture(int id) {
  auto s = IconSprite();
  constexpr Vec2 kGrip{0.42f, 0.42f};
  DrawSpearShaft(Diagonal(*s, 0.2f, kGrip), SpearStyleOf(id));
  // The blade has its own frame. Its origin sits 0.4 further along the 45 degree diagonal, at
  // about (0.70, 0.70), to meet the end of the shaft.
  DrawSpearBlade(Diagonal(*s, 0.2f, kGrip + engine::math::Rotate({0.4f, 0}, 45)), SpearStyleOf(id));
  return s;
}

SpritePtr ShurikenPicture(int id) {
  auto s = IconSprite();
  DrawShuriken(Pen(*s, {0.5f, 0.5f}, 0, 0.9f), ShurikenStyleOf(id));
  return s;
}

SpritePtr AxePicture(int id) {
  auto s = IconSprite();
  DrawAxeHandle(Diagonal(*s, 0.42f, {0.4f, 0.36f}), AxeStyleOf(id));
  DrawAxeHead(Diagonal(*s, 0.42f, {0.4f, 0.36f}), AxeStyleOf(id));
  return s;
}
}  // namespace

int GearCount(GearKind kind) {
  switch (kind) {
    case GearKind::Helmet: return kHelmetCount;
    case GearKind::Bow: return kBowCount;
    case GearKind::Spear: return kSpearCount;
    case GearKind::Shuriken: return kShurikenCount;
    case GearKind::Axe: return kAxeCount;
  }
  return 0;
}

SpritePtr GearIcon(GearKind kind, int id) {
  switch (kind) {
    case GearKind::Helmet: return HelmetPicture(id);
    case GearKind::Bow: return BowPicture(id);
    case GearKind::Spear: return SpearPicture(id);
    case GearKind::Shuriken: return ShurikenPicture(id);
    case GearKind::Axe: return AxePicture(id);
  }
  // Reached only by a value outside the enum; the bare head stands in for it.
  return HelmetPicture(0);
}

}  // namespace content::art
