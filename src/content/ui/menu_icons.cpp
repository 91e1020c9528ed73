/*
 * Builds each icon from scratch out of filled polygons, circles and strokes, with x to the right
 * and y up. A builder takes an empty sprite from IconUnitSprite, adds shapes from back to front,
 * since later shapes cover earlier ones, and hands it out as a pointer to const. Nothing is
 * cached: two calls give two separate sprites, so a screen that shows one icon many times can
 * share a single pointer.
 */
#include "content/ui/menu_icons.hpp"

#include <cmath>

namespace content::ui {
namespace {
using engine::Color;
using engine::VectorSprite;

// This colour, kMenuIconsGlyphOff and kInk equal kGlyph, kGlyphOff and kFrame in ui_kit.cpp but
// are separate constants, so a change of house colour has to be made in both places.
constexpr Color kMenuIconsGlyph = Color::Rgb(250, 246, 236);
constexpr Color kMenuIconsGlyphOff = Color::Rgb(200, 70, 60);
constexpr Color kGlyphOn = Color::Rgb(120, 200, 90);
constexpr Color kInk = Color::Rgb(58, 38, 24);

// The bounds are the whole square and not the extent of the drawn shapes, so icons with different
// margins still scale alike.
std::shared_ptr<VectorSprite> IconUnitSprite() {
  auto sprite = std::make_shared<VectorSprite>();
  sprite->SetBounds({{0, 0}, {1, 1}});
  return sprite;
}
}  // namespace

std::shared_ptr<const VectorSprite> EnvelopeSprite(bool on) {
  auto sprite = IconUnitSprite();
  sprite->AddPolygon({{0.08f, 0.22f}, {0.92f, 0.22f}, {0.92f, 0.78f}, {0.08f, 0.78f}}, kMenuIconsGlyph);
  sprite->AddStroke({{0.08f, 0.78f}, {0.5f, 0.44f}, {0.92f, 0.78f}}, 0.05f, kInk);
  // The lower folds stop where they meet the flap: at x = 0.4 the flap line is at 0.78 - 0.34 *
  // 0.32 / 0.42, about 0.52.
  sprite->AddStroke({{0.08f, 0.22f}, {0.4f, 0.52f}}, 0.035f, kInk);
  sprite->AddStroke({{0.92f, 0.22f}, {0.6f, 0.52f}}, 0.035f, kInk);
  // The state shows by shape as well as colour: a badge with a tick when on, a bar across the
  // whole envelope when off.
  if (on) {
    sprite->AddCircle({0.8f, 0.25f}, 0.17f, kGlyphOn);
    sprite->AddStroke({{0.72f, 0.25f}, {0.78f, 0.19f}, {0.89f, 0.32f}}, 0.05f, kMenuIconsGlyph);
  } else {
    sprite->AddStroke({{0.1f, 0.1f}, {0.9f, 0.9f}}, 0.08f, kMenuIconsGlyphOff);
  }
  return sprite;
}

std::shared_ptr<const VectorSprite> TrajectoryDotsSprite() {
  auto sprite = IconUnitSprite();
  // Dots along a rising and falling arc, larger near the archer.
  for (int i = 0; i < 7; ++i) {
    const float t = i / 6.0f;
    const float x = 0.1f + 0.8f * t;
    // A parabola with its top at t = 0.35, where y is 0.85. The divisor 1.69 is 1.3 squared, the
    // value of the squared term at t = 1, so the last dot lands exactly at y = 0.25; the first
    // starts at about 0.68.
    const float y = 0.25f + 0.6f * (1 - (2 * t - 0.7f) * (2 * t - 0.7f) / 1.69f);
    sprite->AddCircle({x, y}, 0.075f - 0.035f * t, kMenuIconsGlyph);
  }
  return sprite;
}

std::shared_ptr<const VectorSprite> GuideLineSprite() {
  auto sprite = IconUnitSprite();
  sprite->AddStroke({{0.15f, 0.2f}, {0.85f, 0.8f}}, 0.05f, kMenuIconsGlyph);
  sprite->AddCircle({0.15f, 0.2f}, 0.09f, kMenuIconsGlyph);
  sprite->AddCircle({0.85f, 0.8f}, 0.09f, kMenuIconsGlyph);
  return sprite;
}

std::shared_ptr<const VectorSprite> PictureSprite() {
  auto sprite = IconUnitSprite();
  sprite->AddPolygon({{0.06f, 0.16f}, {0.94f, 0.16f}, {0.94f, 0.84f}, {0.06f, 0.84f}}, kMenuIconsGlyph);
  // The sky is inset by 0.06 on each side, and what stays visible of the pale sheet behind it is
  // the picture's frame.
  sprite->AddPolygon({{0.12f, 0.22f}, {0.88f, 0.22f}, {0.88f, 0.78f}, {0.12f, 0.78f}}, Color::Rgb(120, 176, 226));
  sprite->AddCircle({0.7f, 0.62f}, 0.08f, Color::Rgb(255, 236, 160));
  sprite->AddPolygon({{0.12f, 0.22f}, {0.12f, 0.4f}, {0.36f, 0.64f}, {0.58f, 0.38f}, {0.7f, 0.48f}, {0.88f, 0.3f},
                      {0.88f, 0.22f}},
                     Color::Rgb(92, 150, 72));
  return sprite;
}

std::shared_ptr<const VectorSprite> BowSprite() {
  auto sprite = IconUnitSprite();
  std::vector<engine::Vec2> limb;
  for (int i = 0; i <= 12; ++i) {
    // Thirteen points from -70 to 70 degrees on an ellipse around (0.3, 0.5). The product with
    // 140.0f comes before the division, so the step is not cut to a whole number.
    const float a = (-70.0f + 140.0f * i / 12) * 3.14159265f / 180.0f;
    limb.push_back({0.3f + 0.38f * std::cos(a), 0.5f + 0.42f * std::sin(a)});
  }
  sprite->AddStroke(limb, 0.07f, kMenuIconsGlyph);
  // The string joins the limb's two tips, both at x of about 0.43, so it follows along if the
  // angles or radii above change.
  sprite->AddStroke({limb.front(), limb.back()}, 0.025f, kMenuIconsGlyph);
  sprite->AddStroke({{0.18f, 0.5f}, {0.92f, 0.5f}}, 0.035f, kMenuIconsGlyph);
  sprite->AddPolygon({{0.92f, 0.5f}, {0.8f, 0.58f}, {0.8f, 0.42f}}, kMenuIconsGlyph);
  return sprite;
}

std::shared_ptr<const VectorSprite> CheckSprite() {
  auto sprite = IconUnitSprite();
  sprite->AddStroke({{0.18f, 0.52f}, {0.42f, 0.26f}, {0.84f, 0.78f}}, 0.13f, kMenuIconsGlyph);
  return sprite;
}

std::shared_ptr<const VectorSprite> StarSprite() {
  auto sprite = IconUnitSprite();
  std::vector<engine::Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float a = (90.0f + 36.0f * i) * 3.14159265f / 180.0f;
    // Even points are the tips and odd ones the notches. Point 0 is at 90 degrees, so one tip
    // stands straight up, at y = 0.94.
    const float r = i % 2 == 0 ? 0.46f : 0.19f;
    points.push_back({0.5f + r * std::cos(a), 0.48f + r * std::sin(a)});
  }
  sprite->AddPolygon(points, Color::Rgb(255, 214, 110));
  return sprite;
}

std::shared_ptr<const VectorSprite> AppsSprite() {
  auto sprite = IconUnitSprite();
  // Tiles of 0.3 at 0.14 and 0.56 leave a gap of 0.12 and end at 0.86, which makes the outer
  // margins equal.
  for (float x : {0.14f, 0.56f}) {
    for (float y : {0.14f, 0.56f}) {
      sprite->AddPolygon({{x, y}, {x + 0.3f, y}, {x + 0.3f, y + 0.3f}, {x, y + 0.3f}}, kMenuIconsGlyph);
    }
  }
  return sprite;
}

std::shared_ptr<const VectorSprite> ShareSprite() {
  auto sprite = IconUnitSprite();
  const engine::Vec2 from{0.26f, 0.5f}, up{0.74f, 0.78f}, down{0.74f, 0.22f};
  // One stroke through all three points makes both links; the dots come afterwards and cover its
  // ends and its bend.
  sprite->AddStroke({up, from, down}, 0.07f, kMenuIconsGlyph);
  for (engine::Vec2 dot : {from, up, down}) sprite->AddCircle(dot, 0.13f, kMenuIconsGlyph);
  return sprite;
}

std::shared_ptr<const VectorSprite> ShieldSprite() {
  auto sprite = IconUnitSprite();
  sprite->AddPolygon({{0.5f, 0.06f}, {0.84f, 0.3f}, {0.84f, 0.8f}, {0.5f, 0.92f}, {0.16f, 0.8f}, {0.16f, 0.3f}}, kMenuIconsGlyph);
  sprite->AddStroke({{0.32f, 0.5f}, {0.45f, 0.36f}, {0.69f, 0.64f}}, 0.08f, kGlyphOn);
  return sprite;
}

std::shared_ptr<const VectorSprite> PadlockSprite() {
  auto sprite = IconUnitSprite();
  sprite->AddStroke({{0.3f, 0.5f}, {0.3f, 0.7f}, {0.38f, 0.84f}, {0.5f, 0.88f}, {0.62f, 0.84f}, {0.7f, 0.7f}, {0.7f, 0.5f}},
                    0.09f, kMenuIconsGlyph);
  // The body reaches up to 0.52 while the shackle's ends stop at 0.5, so it must be drawn after
  // the shackle to hide them.
  sprite->AddPolygon({{0.18f, 0.08f}, {0.82f, 0.08f}, {0.82f, 0.52f}, {0.18f, 0.52f}}, Color::Rgb(230, 180, 70));
  sprite->AddCircle({0.5f, 0.34f}, 0.07f, kInk);
  sprite->AddPolygon({{0.47f, 0.16f}, {0.53f, 0.16f}, {0.53f, 0.32f}, {0.47f, 0.32f}}, kInk);
  return sprite;
}

// A market stall's awning over its counter.
std::shared_ptr<const VectorSprite> ShopSprite() {
  auto sprite = IconUnitSprite();
  sprite->AddPolygon({{0.16f, 0.1f}, {0.84f, 0.1f}, {0.84f, 0.55f}, {0.16f, 0.55f}}, kMenuIconsGlyph);
  sprite->AddPolygon({{0.4f, 0.1f}, {0.6f, 0.1f}, {0.6f, 0.4f}, {0.4f, 0.4f}}, kInk);
  for (int stripe = 0; stripe < 4; ++stripe) {
    // Four stripes of 0.22 run from 0.06 to 0.94. Each is 0.02 narrower at either side on top, and
    // the even ones are red, so the awning starts red and ends pale.
    const float x = 0.06f + 0.22f * stripe;
    const Color color = stripe % 2 ? kMenuIconsGlyph : kMenuIconsGlyphOff;
    sprite->AddPolygon({{x, 0.6f}, {x + 0.22f, 0.6f}, {x + 0.2f, 0.86f}, {x + 0.02f, 0.86f}}, color);
  }
  return sprite;
}

}  // namespace content::ui
