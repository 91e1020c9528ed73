#include "content/art/icon_art.hpp"

#include "content/art/palette.hpp"
#include "content/art/pen.hpp"
#include "content/art/weapon_art.hpp"

namespace content::art {
namespace {
namespace p = palette;

constexpr float kBadgeRadius = 0.48f;
constexpr float kRimWidth = 0.04f;
constexpr float kInset = 0.12f;  // the bow and the arrow stay inside the badge
}  // namespace

SpritePtr GameIcon() {
  auto s = IconSprite();
  Pen(*s).Circle({0.5f, 0.5f}, kBadgeRadius, p::kOutline)
      .Circle({0.5f, 0.5f}, kBadgeRadius - kRimWidth, p::kSkyTop);
  Pen(*s, {kInset, kInset}, 0, 1 - 2 * kInset).Copy(*BowIcon()).Copy(*ArrowKindIcon(0));
  return s;
}

}  // namespace content::art
