/*
 * Supplies the colours and the fur hat for the winter archers.
 */
#include "content/art/menu_battle_art.hpp"

namespace content::art {
namespace {
using engine::Color;
constexpr Color kFur = Color::Rgb(236, 232, 222);
constexpr Color kFurShade = Color::Rgb(196, 190, 178);
constexpr Color kCrown = Color::Rgb(70, 96, 150);
}  // namespace

Outfit WinterOutfit() {
  // Matched to Outfit's fields by position.
  return {Color::Rgb(64, 92, 148), Color::Rgb(42, 62, 104), Color::Rgb(226, 222, 212)};
}

SpritePtr FurHat() {
  auto s = std::make_shared<engine::VectorSprite>();
  // The crown goes first so that the fur band covers its lower edge. The flap hangs on the -x
  // side, the back for a figure facing +x.
  s->AddPolygon({{-0.55f, 0.0f}, {-0.45f, 0.5f}, {0.0f, 0.72f}, {0.45f, 0.5f}, {0.58f, 0.0f}},
                kCrown)
      .AddCapsule({-0.66f, -0.02f}, {0.68f, -0.02f}, 0.16f, kFur)
      .AddCapsule({-0.55f, -0.1f}, {-0.5f, -0.55f}, 0.14f, kFurShade)
      .AddCircle({0.0f, 0.78f}, 0.16f, kFur);
  return s;
}

}  // namespace content::art
