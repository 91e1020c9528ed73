/*
 * Draws the pictures of the tutorial: an open hand, a pressing finger, a speech bubble and a hit
 * flash. Both hands pass their fingers, knuckles and palm to DrawHand, which adds the outline and
 * the cuff, and then put the finer details on top. The first finger is the same in both and its
 * tip touches the origin, so swapping one picture for the other leaves that fingertip in place.
 */
#include "content/art/tutorial_art.hpp"

#include <cmath>
#include <vector>

#include "content/art/palette.hpp"

namespace content::art {
namespace {
namespace p = palette;
using engine::Color;
using engine::Vec2;
using engine::VectorSprite;

// A thick dark edge round the whole hand keeps it readable over grass, sky and archers alike.
constexpr float kEdge = 0.07f;
constexpr Color kCuff = Color::Rgb(70, 120, 190);
constexpr Color kCuffDark = Color::Rgb(48, 88, 150);
constexpr Color kTutorialArtNail = Color::Rgb(248, 214, 190);
constexpr Color kRipple = Color{1, 1, 1, 0.9f};
constexpr Color kRippleFill = Color{1, 1, 1, 0.35f};

struct Finger {
  Vec2 base, tip;  // centres of the capsule's ends; the fingertip reaches `radius` beyond `tip`
  float radius;
};

// Starts at -2.85, above the palms' lower edge at -3, so the cuff covers the wrist's end without a
// gap.
const std::vector<Vec2> kCuffShape = {
    {-0.2f, -2.85f}, {1.35f, -2.85f}, {1.35f, -3.45f}, {-0.2f, -3.45f}};

// Outlines of every piece first, then the fills, so the hand reads as one silhouette.
void DrawHand(VectorSprite& s, const std::vector<Finger>& fingers,
              const std::vector<Vec2>& knuckles, const std::vector<Vec2>& palm) {
  constexpr float kKnuckleRadius = 0.25f;
  for (const Finger& f : fingers) s.AddCapsule(f.base, f.tip, f.radius + kEdge, p::kOutline);
  for (const Vec2& k : knuckles) s.AddCircle(k, kKnuckleRadius + kEdge, p::kOutline);
  // A stroke is centred on its line, so only half of this width, one kEdge, shows outside the
  // palm, as much as round the fingers; the fill covers the inner half.
  s.AddStroke(palm, 2 * kEdge, p::kOutline, true);
  s.AddStroke(kCuffShape, 2 * kEdge, p::kOutline, true);
  s.AddPolygon(palm, p::kSkin);
  for (const Finger& f : fingers) s.AddCapsule(f.base, f.tip, f.radius, p::kSkin);
  for (const Vec2& k : knuckles) s.AddCircle(k, kKnuckleRadius, p::kSkin);
  s.AddPolygon(kCuffShape, kCuff);
  s.AddPolygon({{-0.2f, -3.2f}, {1.35f, -3.2f}, {1.35f, -3.45f}, {-0.2f, -3.45f}}, kCuffDark);
}

// Places 2 * points corners, the outer radius at even steps and the inner at odd. Six points put a
// corner every 30 degrees; equal radii give a plain polygon instead of a star.
std::vector<Vec2> Star(int points, float outer, float inner) {
  std::vector<Vec2> star;
  for (int i = 0; i < 2 * points; ++i) {
    const float a = 3.14159265f * i / points;
    const float r = i % 2 == 0 ? outer : inner;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return star;
}
}  // namespace

SpritePtr OpenHand() {
  auto s = std::make_shared<VectorSprite>();
  const std::vector<Finger> fingers = {{{0, -1.5f}, {0, -0.23f}, 0.23f},
                                       {{0.48f, -1.45f}, {0.5f, -0.05f}, 0.23f},
                                       {{0.94f, -1.55f}, {1.0f, -0.38f}, 0.22f},
                                       {{1.32f, -1.8f}, {1.5f, -0.95f}, 0.19f},
                                       {{-0.1f, -2.3f}, {-0.78f, -1.55f}, 0.24f}};
  DrawHand(*s, fingers, {},
           {{-0.3f, -1.35f},
            {1.55f, -1.6f},
            {1.5f, -2.6f},
            {1.15f, -3.0f},
            {0.05f, -3.0f},
            {-0.3f, -2.6f}});
  // The palm's creases.
  s->AddStroke({{0.05f, -1.95f}, {0.6f, -2.05f}, {1.15f, -1.95f}}, 0.05f, p::kSkinShade)
      .AddStroke({{0.1f, -2.3f}, {0.45f, -2.55f}}, 0.05f, p::kSkinShade);
  return s;
}

SpritePtr PressingFinger() {
  auto s = std::make_shared<VectorSprite>();
  // Where the finger touches the glass.
  s->AddCircle({0, 0}, 0.42f, kRippleFill).AddStroke(Star(12, 0.58f, 0.58f), 0.08f, kRipple, true);
  const std::vector<Finger> fingers = {{{0, -1.5f}, {0, -0.23f}, 0.23f},
                                       {{-0.1f, -2.35f}, {-0.55f, -1.75f}, 0.23f}};
  // The three circles are the folded fingers, which show only as knuckles along the top of the
  // palm.
  DrawHand(*s, fingers, {{0.5f, -1.6f}, {0.93f, -1.72f}, {1.3f, -1.92f}},
           {{-0.3f, -1.45f},
            {1.5f, -1.75f},
            {1.45f, -2.65f},
            {1.1f, -3.0f},
            {0.05f, -3.0f},
            {-0.3f, -2.6f}});
  s->AddCapsule({0, -0.28f}, {0, -0.45f}, 0.12f, kTutorialArtNail)
      .AddStroke({{0.35f, -1.9f}, {1.2f, -2.1f}}, 0.05f, p::kSkinShade);
  return s;
}

SpritePtr SpeechBubble() {
  auto s = std::make_shared<VectorSprite>();
  // Fixes the extent to the unit square, which the shapes fill: the board spans x from 0 to 1 and
  // y from 0.2 to 0.8, and the tail comes down to y = 0. Both outlines precede both fills, so no
  // dark line parts the tail from the board.
  s->SetBounds({{0, 0}, {1, 1}});
  // The board is centred in the square, so a centred line of text sits in it.
  s->AddCapsule({0.3f, 0.5f}, {0.7f, 0.5f}, 0.3f, p::kOutline)
      .AddPolygon({{0.4f, 0.3f}, {0.5f, 0}, {0.62f, 0.3f}}, p::kOutline)
      .AddCapsule({0.3f, 0.5f}, {0.7f, 0.5f}, 0.27f, p::kFletchWhite)
      .AddPolygon({{0.43f, 0.3f}, {0.5f, 0.07f}, {0.59f, 0.3f}}, p::kFletchWhite);
  return s;
}

SpritePtr HitFlash() {
  auto s = std::make_shared<VectorSprite>();
  // The white centre, radius 0.16, stays within the star's inner corners at 0.2, so the spark
  // colour surrounds it.
  s->AddPolygon(Star(6, 0.5f, 0.2f), p::kSpark).AddCircle({0, 0}, 0.16f, Color{1, 1, 1, 1});
  return s;
}

}  // namespace content::art
