/*
 * Builds the vector sprites of a character's body parts and of the arrow. Each part has its own
 * origin, and its shapes are added from back to front, so changing their order changes what covers
 * what. Cloth colours come from the Outfit, while skin, belt and boots use fixed palette colours.
 * ArcherBody makes a full set of parts from one outfit.
 */
#include "content/art/character_art.hpp"

#include "content/art/gear_art.hpp"
#include "content/art/palette.hpp"

namespace content::art {
namespace p = palette;
using engine::VectorSprite;

// The colours are matched by position: tunic, dark tunic, hood. Swapping two of them would still
// compile.
Outfit PlayerOutfit() { return {p::kPlayerTunic, p::kPlayerTunicDark, p::kPlayerHood}; }
Outfit EnemyOutfit() { return {p::kEnemyTunic, p::kEnemyTunicDark, p::kEnemyHood}; }
Outfit SpearmanOutfit() { return {p::kSpearmanTunic, p::kSpearmanTunicDark, p::kSpearmanHood}; }
Outfit SwordsmanOutfit() { return {p::kSwordsmanTunic, p::kSwordsmanTunicDark, p::kSwordsmanHood}; }

// Trousers and boots look the same for every outfit. The soles lie at y 0, so the origin is at
// ground level between the feet.
SpritePtr Legs(const Outfit&) {
  auto s = std::make_shared<VectorSprite>();
  s->AddCapsule({-0.2f, 2.5f}, {-0.28f, 0.35f}, 0.2f, p::kTrousers)
      .AddCapsule({0.2f, 2.5f}, {0.3f, 0.35f}, 0.2f, p::kTrousers)
      .AddPolygon({{-0.55f, 0}, {0.0f, 0}, {-0.05f, 0.55f}, {-0.5f, 0.55f}}, p::kBoots)
      .AddPolygon({{0.05f, 0}, {0.7f, 0}, {0.55f, 0.55f}, {0.05f, 0.55f}}, p::kBoots);
  return s;
}

SpritePtr Torso(const Outfit& o) {
  auto s = std::make_shared<VectorSprite>();
  // The dark strip lies over the left side of the tunic as shading. The belt reaches 0.01 past the
  // tunic's widest part on each side, and the buckle 0.02 above and below the belt.
  s->AddPolygon({{-0.55f, -0.35f}, {0.55f, -0.35f}, {0.48f, 1.95f}, {-0.48f, 1.95f}}, o.tunic)
      .AddPolygon({{-0.55f, -0.35f}, {-0.1f, -0.35f}, {-0.2f, 1.95f}, {-0.48f, 1.95f}}, o.tunic_dark)
      .AddPolygon({{-0.56f, 0.3f}, {0.56f, 0.3f}, {0.56f, 0.55f}, {-0.56f, 0.55f}}, p::kBelt)
      .AddPolygon({{0.12f, 0.28f}, {0.36f, 0.28f}, {0.36f, 0.57f}, {0.12f, 0.57f}}, p::kBuckle)
      .AddCapsule({-0.2f, 1.95f}, {0.2f, 1.95f}, 0.18f, o.tunic_dark);
  return s;
}

SpritePtr Head(const Outfit& o) {
  auto s = std::make_shared<VectorSprite>();
  // The face is smaller than the hood and shifted towards positive x, so 0.23 of hood shows behind
  // it and only 0.03 in front: the head looks to the right.
  s->AddCircle({0, 0}, 0.6f, o.hood)
      .AddCircle({0.1f, -0.05f}, 0.47f, p::kSkin)
      .AddPolygon({{-0.55f, 0.1f}, {0.05f, 0.55f}, {0.5f, 0.4f}, {-0.3f, 0.62f}}, o.hood)
      .AddPolygon({{0.5f, 0.02f}, {0.72f, -0.14f}, {0.5f, -0.2f}}, p::kSkinShade)
      .AddCircle({0.32f, 0.05f}, 0.07f, p::kEye)
      .AddStroke({{0.22f, -0.3f}, {0.42f, -0.28f}}, 0.05f, p::kSkinShade);
  return s;
}

// Starts at the origin and hangs down along negative y, as the other arm parts do, so turning the
// sprite about its origin swings it from its upper end.
SpritePtr UpperArm(const Outfit& o) {
  auto s = std::make_shared<VectorSprite>();
  s->AddCapsule({0, 0}, {0, -0.45f}, 0.19f, o.tunic_dark);
  return s;
}

SpritePtr DrawingForearm(const Outfit& o) {
  auto s = std::make_shared<VectorSprite>();
  // The skin starts at -0.5, inside a sleeve that reaches -0.6, so no gap shows between them. The
  // circle at the lower end is the hand.
  s->AddCapsule({0, 0}, {0, -0.6f}, 0.17f, o.tunic_dark)
      .AddCapsule({0, -0.5f}, {0, -1.12f}, 0.13f, p::kSkin)
      .AddCircle({0, -1.2f}, 0.17f, p::kSkinShade);
  return s;
}

SpritePtr BowArm(const Outfit& o) {
  auto s = std::make_shared<VectorSprite>();
  s->AddCapsule({0, 0}, {0, -0.85f}, 0.18f, o.tunic);
  return s;
}

SpritePtr BowForearm(const Outfit&) {
  auto s = std::make_shared<VectorSprite>();
  s->AddCapsule({0, 0}, {0, -0.78f}, 0.13f, p::kSkin).AddCircle({0, -0.85f}, 0.17f, p::kSkinShade);
  return s;
}

// The plain bow is the look with id 0, drawn by the same code as the others.
SpritePtr Bow() { return BowLook(0); }

SpritePtr Arrow() {
  auto s = std::make_shared<VectorSprite>();
  // The arrow points along positive x, with its feathers at the negative end. The shaft stops at
  // 0.95; the head is a separate sprite with its own origin.
  s->AddPolygon({{-1.25f, 0.02f}, {-0.85f, 0.02f}, {-1.0f, 0.2f}, {-1.3f, 0.2f}}, p::kFletchRed)
      .AddPolygon({{-1.25f, -0.02f}, {-0.85f, -0.02f}, {-1.0f, -0.2f}, {-1.3f, -0.2f}}, p::kFletchWhite)
      .AddStroke({{-1.25f, 0}, {0.95f, 0}}, 0.075f, p::kShaft);
  return s;
}

SpritePtr ArrowHead() {
  auto s = std::make_shared<VectorSprite>();
  // The fourth point lies in front of the two rear corners and cuts a notch into the back of the
  // head.
  s->AddPolygon({{-0.15f, 0.13f}, {0.17f, 0}, {-0.15f, -0.13f}, {-0.08f, 0}}, p::kSteel)
      .AddStroke({{-0.12f, 0}, {0.14f, 0}}, 0.03f, p::kSteelDark);
  return s;
}

// The sprites carry no names here, so a caller can tell them apart only by position, from the legs
// at 0 to the bow forearm at 6. Keep the order when changing the list.
std::vector<SpritePtr> ArcherBody(const Outfit& o) {
  return {Legs(o), Torso(o), Head(o), UpperArm(o), DrawingForearm(o), BowArm(o), BowForearm(o)};
}

}  // namespace content::art
