/*
 * Turns a HelmetStyle into shapes. DrawHelmet sets the layers: the plume first, then the parts of
 * the chosen shape, and the visor on top. Open metal helmets share Shell for dome and band, while
 * hood, crown, great helm, wizard hat and fur hat build their own outlines. The style's colour
 * fields change role with the shape, so check the shape's function before editing a row.
 */
#include <cmath>
#include <vector>

#include "content/art/gear_drawings.hpp"
#include "content/art/palette.hpp"
#include "content/art/pen.hpp"

// Helmets in the head's frame: the head is a circle of radius 0.6 round the origin, the face
// looking along +x with the eye at (0.32, 0.05), so a helmet covers the top and back and leaves
// the eye free unless it is a closed helm.
namespace content::art {
namespace {
using engine::Color;
using engine::Vec2;

// Half an ellipse above `base`, from the front (+x) over the top to the back.
std::vector<Vec2> Dome(float base, float rx, float ry, float cx = 0.0f) {
  std::vector<Vec2> points;
  constexpr int kSteps = 14;
  // Inclusive, giving 15 points from (cx + rx, base) to (cx - rx, base), with i = 7 at the top.
  // The flat underside appears when a polygon closes the list.
  for (int i = 0; i <= kSteps; ++i) {
    const float a = 3.14159265f * static_cast<float>(i) / kSteps;
    points.push_back({cx + rx * std::cos(a), base + ry * std::sin(a)});
  }
  return points;
}

void Shell(Pen& pen, const HelmetStyle& h, float base, float rx, float ry) {
  // The dark copy is 0.04 wider at each side but starts 0.04 lower, so both domes peak at base +
  // ry. It shows as an edge at the sides and below, not on top.
  pen.Polygon(Dome(base - 0.04f, rx + 0.04f, ry + 0.04f), Tone(h.metal, 0.6f))
      .Polygon(Dome(base, rx, ry), h.metal)
      .Stroke(Dome(base + ry * 0.55f, rx * 0.55f, ry * 0.36f, -0.08f), 0.07f, Tone(h.metal, 1.35f))
      .Polygon({{-rx - 0.03f, base - 0.06f}, {rx + 0.03f, base - 0.06f}, {rx + 0.02f, base + 0.1f}, {-rx - 0.02f, base + 0.1f}},
               h.trim);
}

void Horns(Pen& pen, Color c) {
  pen.Polygon({{-0.5f, 0.3f}, {-0.86f, 0.45f}, {-1.05f, 0.98f}, {-0.72f, 0.62f}, {-0.35f, 0.5f}}, c)
      .Polygon({{0.42f, 0.36f}, {0.78f, 0.5f}, {0.92f, 1.02f}, {0.62f, 0.66f}, {0.28f, 0.52f}}, Tone(c, 0.85f));
}

void Crest(Pen& pen, Color c) {
  std::vector<Vec2> ridge;
  // Nine points from 30 to 174 degrees at radius 0.78. The 0.28 stroke reaches about 0.92, so it
  // stands some 0.16 above the crested shell, which peaks at 0.76 and covers its inner part.
  for (int i = 0; i <= 8; ++i) ridge.push_back(engine::math::Rotate({0.78f, 0}, 30.0f + 18.0f * static_cast<float>(i)));
  pen.Stroke(ridge, 0.28f, Tone(c, 0.7f)).Stroke(ridge, 0.18f, c);
}

void Plume(Pen& pen, Color c) {
  pen.Stroke({{-0.05f, 0.68f}, {-0.4f, 1.05f}, {-0.85f, 1.12f}, {-1.1f, 0.9f}}, 0.22f, Tone(c, 0.75f))
      .Stroke({{-0.05f, 0.7f}, {-0.4f, 1.04f}, {-0.85f, 1.1f}}, 0.1f, Tone(c, 1.2f));
}

void Hood(Pen& pen, const HelmetStyle& h) {
  // The cloth runs round the back; its opening curves down in front of the ear.
  const std::vector<Vec2> opening = {{-0.08f, -0.72f}, {0.0f, -0.36f}, {0.02f, 0.05f}, {0.14f, 0.38f}, {0.42f, 0.6f}};
  std::vector<Vec2> cloth;
  // The back of the cloth runs from 55 degrees, over the top and down to 265, ending near (-0.06,
  // -0.74). The opening then starts at (-0.08, -0.72) and climbs back to (0.42, 0.6), where the
  // arc began. Both must keep these directions or the outline crosses itself.
  for (int i = 0; i <= 12; ++i) cloth.push_back(engine::math::Rotate({0.74f, 0}, 55.0f + 17.5f * static_cast<float>(i)));
  for (auto it = opening.begin(); it != opening.end(); ++it) cloth.push_back(*it);
  pen.Polygon({{-0.5f, 0.42f}, {-1.0f, 0.62f}, {-0.68f, 0.12f}}, Tone(h.metal, 0.8f))
      .Polygon(cloth, h.metal)
      .Stroke(opening, 0.09f, h.trim);
  // A lens uses the accent for its glass, so a hood with one gets no clasp.
  if (Drawn(h.accent) && h.visor != Visor::Lens) pen.Circle({-0.03f, -0.5f}, 0.09f, h.accent);
}

void Crown(Pen& pen, const HelmetStyle& h) {
  std::vector<Vec2> band = {{0.58f, 0.28f}};
  constexpr int kPoints = 5;
  for (int i = 0; i <= 2 * kPoints - 2; ++i) {
    // Nine points in steps of 1.16 / 8 = 0.145, even ones high and odd ones low, which makes five
    // tips.
    const float x = 0.58f - 1.16f * static_cast<float>(i) / (2 * kPoints - 2);
    band.push_back({x, i % 2 == 0 ? 0.88f : 0.56f});
  }
  band.push_back({-0.58f, 0.28f});
  pen.Polygon(band, h.metal).Polygon({{-0.6f, 0.26f}, {0.6f, 0.26f}, {0.6f, 0.4f}, {-0.6f, 0.4f}}, h.trim);
  for (float x : {-0.36f, 0.0f, 0.36f}) pen.Circle({x, 0.33f}, 0.06f, h.accent);
  // The spacing 0.29 is 1.16 / 4, the distance between tips; it must change along with kPoints.
  for (int i = 0; i < kPoints; ++i) pen.Circle({0.58f - 0.29f * static_cast<float>(i), 0.9f}, 0.05f, Tone(h.metal, 1.3f));
}

void GreatHelm(Pen& pen, const HelmetStyle& h) {
  std::vector<Vec2> shell = {{0.7f, 0.3f}, {0.7f, -0.3f}, {0.6f, -0.64f}, {-0.68f, -0.64f}, {-0.72f, 0.3f}};
  std::vector<Vec2> top = Dome(0.3f, 0.71f, 0.44f);
  // The shell list ends at the back and Dome runs front to back, so it is added in reverse to
  // carry the outline on over the top to the front.
  shell.insert(shell.end(), top.rbegin(), top.rend());
  pen.Polygon(shell, h.metal)
      .Stroke({{0.7f, 0.3f}, {0.7f, -0.3f}, {0.6f, -0.64f}}, 0.06f, Tone(h.metal, 0.6f))
      .Polygon({{0.16f, 0.0f}, {0.74f, 0.0f}, {0.74f, 0.12f}, {0.16f, 0.12f}}, palette::kOutline)
      .Polygon({{-0.68f, -0.62f}, {0.6f, -0.62f}, {0.64f, -0.5f}, {-0.68f, -0.5f}}, h.trim)
      .Stroke({{0.45f, 0.6f}, {0.45f, 0.14f}}, 0.06f, h.trim);
  // The bars hang over this part of the face, so the breathing holes are left out with them.
  if (h.visor != Visor::Bars) {
    for (float y : {-0.15f, -0.28f}) pen.Circle({0.56f, y}, 0.035f, palette::kOutline);
  }
}

void Spike(Pen& pen, const HelmetStyle& h) {
  pen.Polygon({{-0.1f, 0.6f}, {0.1f, 0.6f}, {0.0f, 1.2f}}, h.accent).Circle({0, 0.62f}, 0.1f, Tone(h.accent, 0.8f));
}

void Wizard(Pen& pen, const HelmetStyle& h) {
  pen.Polygon({{-0.55f, 0.3f}, {0.55f, 0.3f}, {0.1f, 1.05f}, {-0.42f, 1.58f}, {-0.3f, 1.0f}}, h.metal)
      .Polygon({{-0.98f, 0.2f}, {0.98f, 0.2f}, {0.82f, 0.36f}, {-0.82f, 0.36f}}, Tone(h.metal, 0.75f))
      .Polygon({{-0.55f, 0.34f}, {0.55f, 0.34f}, {0.5f, 0.48f}, {-0.52f, 0.48f}}, h.trim);
  std::vector<Vec2> star;
  // Ten corners 36 degrees apart, alternating between radius 0.16 and 0.07, make a five-pointed
  // star with its first tip straight up.
  for (int i = 0; i < 10; ++i) star.push_back(Vec2{-0.1f, 0.85f} + engine::math::Rotate({i % 2 == 0 ? 0.16f : 0.07f, 0}, 90.0f + 36.0f * i));
  pen.Polygon(star, h.accent);
}

void Fur(Pen& pen, const HelmetStyle& h) {
  // Here the accent is the cap itself, while metal and trim alternate in the fur: hat 35 is a
  // sapphire cap with white and frost tufts.
  pen.Polygon(Dome(0.2f, 0.6f, 0.56f), h.accent)
      .Stroke(Dome(0.45f, 0.32f, 0.2f, -0.05f), 0.06f, Tone(h.accent, 1.35f))
      .Circle({-0.1f, 0.82f}, 0.17f, h.metal);
  for (int i = 0; i <= 8; ++i) pen.Circle({-0.68f + 0.17f * static_cast<float>(i), 0.22f}, 0.13f, i % 2 ? h.metal : h.trim);
}

void Visors(Pen& pen, const HelmetStyle& h) {
  switch (h.visor) {
    case Visor::Nasal:
      pen.Polygon({{0.47f, 0.24f}, {0.6f, 0.24f}, {0.58f, -0.2f}, {0.51f, -0.2f}}, h.trim);
      break;
    case Visor::Bars:
      for (float x : {0.3f, 0.44f, 0.58f}) pen.Stroke({{x, -0.02f}, {x, -0.5f}}, 0.05f, h.trim);
      break;
    case Visor::Lens:
      pen.Stroke({{0.2f, 0.1f}, {-0.62f, 0.22f}}, 0.06f, h.trim)
          .Circle({0.33f, 0.05f}, 0.17f, h.trim)
          .Circle({0.33f, 0.05f}, 0.12f, Color{h.accent.r, h.accent.g, h.accent.b, 0.75f})
          .Circle({0.29f, 0.09f}, 0.04f, Color{1, 1, 1, 0.8f});
      break;
    case Visor::None:
      break;
  }
}
}  // namespace

void DrawHelmet(Pen pen, const HelmetStyle& h) {
  if (Drawn(h.plume)) Plume(pen, h.plume);  // behind the shell, as if stuck in its top
  switch (h.shape) {
    case HelmetShape::Bare:
      // Returns instead of breaking, so a bare head skips the visor as well.
      return;
    case HelmetShape::Cap:
      Shell(pen, h, 0.16f, 0.66f, 0.6f);
      if (Drawn(h.accent) && h.visor != Visor::Lens) pen.Circle({0.5f, 0.2f}, 0.08f, h.accent);
      break;
    case HelmetShape::Kettle:
      pen.Polygon({{-1.0f, 0.16f}, {1.0f, 0.16f}, {0.86f, 0.3f}, {-0.86f, 0.3f}}, Tone(h.metal, 0.8f));
      Shell(pen, h, 0.28f, 0.56f, 0.5f);
      break;
    case HelmetShape::Horned:
      // Horns, crest and spike go in before the shell, which hides their roots.
      Horns(pen, h.accent);
      Shell(pen, h, 0.16f, 0.66f, 0.58f);
      break;
    case HelmetShape::Crested:
      Crest(pen, h.accent);
      Shell(pen, h, 0.16f, 0.66f, 0.6f);
      break;
    case HelmetShape::Hood:
      Hood(pen, h);
      break;
    case HelmetShape::Crown:
      Crown(pen, h);
      break;
    case HelmetShape::GreatHelm:
      GreatHelm(pen, h);
      break;
    case HelmetShape::Spiked:
      Spike(pen, h);
      Shell(pen, h, 0.16f, 0.66f, 0.56f);
      break;
    case HelmetShape::Wizard:
      Wizard(pen, h);
      break;
    case HelmetShape::Fur:
      Fur(pen, h);
      break;
  }
  Visors(pen, h);
}

// Drawn with an unmoved pen, so the result stays in the head's frame. Item 0 gives an empty
// sprite, not a null one.
SpritePtr HelmetLook(int id) { return LookOf(DrawHelmet, HelmetStyleOf(id)); }

}  // namespace content::art
