/*
 * Draws the protective skills twice over: as button icons in the unit square and as the full-size
 * shields of the battle. SkillIcon turns a skill number into a shape and a glow, while the battle
 * functions are told directly whether the shield reflects; both take their colours from GlowOf, so
 * an icon and its shield match. Curves come from Arc as lists of points, and Crescent joins two
 * arcs into the bow shield's outline. Later shapes cover earlier ones, so the order of the Add
 * calls matters throughout.
 */
#include "content/art/skill_art.hpp"

#include <vector>

#include "content/art/palette.hpp"
#include "content/art/pen.hpp"

namespace content::art {
namespace {
namespace p = palette;
using engine::Color;
using engine::Vec2;
using engine::VectorSprite;

constexpr int kSkillCount = 6;
// Also the number of different shapes, since SkillIcon takes the remainder by it. A new shape
// would raise this by one and kSkillCount by two.
constexpr int kFirstReflectingSkill = 3;

// Plain shields glow blue; reflecting ones gold, so a player tells them apart at a glance.
struct SkillGlow {
  // The fill of both glows is translucent (0.35), so an archer drawn beneath it still shows
  // through.
  Color rim, fill, core;
};
constexpr SkillGlow kPlainGlow{Color::Rgb(120, 200, 255), Color::Rgb(80, 160, 255, 0.35f),
                          Color::Rgb(220, 244, 255)};
constexpr SkillGlow kReflectingGlow{Color::Rgb(255, 206, 80), Color::Rgb(255, 180, 40, 0.35f),
                               Color::Rgb(255, 246, 200)};
constexpr Color kSlotBack = Color::Rgb(34, 40, 56);
constexpr Color kSlotMark = Color::Rgb(96, 106, 128);

// Both glows are constants of the whole program, so the returned reference stays valid after the
// call.
const SkillGlow& GlowOf(bool reflecting) {
  return reflecting ? kReflectingGlow : kPlainGlow;
}

// Returns steps + 1 points with both ends included; steps must be above zero. When to_degrees is
// the smaller angle, the points run the other way round.
std::vector<Vec2> Arc(Vec2 centre, float radius, float from_degrees, float to_degrees, int steps) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    // The float factor comes first, so i / steps is never an integer division that would drop to
    // zero.
    points.push_back(
        centre + Vec2::FromAngle(from_degrees + (to_degrees - from_degrees) * i / steps) * radius);
  }
  return points;
}

// The crescent between an outer arc and a flatter inner one, so it is thick in the middle.
std::vector<Vec2> Crescent(Vec2 centre, float half_height, float thickness) {
  std::vector<Vec2> outline = Arc(centre, half_height, -70, 70, 20);
  const float inner_radius = half_height * 1.35f;
  // Shifts the inner circle so that its front lies exactly `thickness` behind the outer one:
  // -(0.35h + t) + 1.35h = h - t, for half height h and thickness t.
  const Vec2 inner_centre = centre - Vec2{inner_radius - half_height + thickness, 0};
  // Runs backwards, from top to bottom, so the joined outline is one loop that does not cross
  // itself. At 44 degrees the flatter arc is 1.35 * sin 44 = 0.94 of the half height, level with
  // the outer arc's end at 70 degrees, so the horns close to points.
  std::vector<Vec2> inner = Arc(inner_centre, inner_radius, 44, -44, 20);
  outline.insert(outline.end(), inner.begin(), inner.end());
  return outline;
}

void DrawArcher(VectorSprite& s, Vec2 feet, float size) {
  s.AddCapsule(feet + Vec2{0, 0.12f} * size, feet + Vec2{0, 0.42f} * size, 0.1f * size,
               p::kPlayerTunic);
  s.AddCircle(feet + Vec2{0, 0.58f} * size, 0.1f * size, p::kSkin);
}

// A bent arrow pointing back the way it came: the mark of a reflecting skill.
void DrawReturnMark(VectorSprite& s) {
  // Covers the icon's corner, so the mark must be drawn last; it reaches 0.84 + 0.14 = 0.98, just
  // inside the square.
  s.AddCircle({0.84f, 0.84f}, 0.14f, p::kOutline);
  // Ends at -60 rather than 300 so that the arc sweeps 260 degrees over the top; 300 would take
  // the short way underneath.
  s.AddStroke(Arc({0.84f, 0.84f}, 0.075f, 200, -60, 10), 0.035f, kReflectingGlow.core);
  const Vec2 tip = Vec2{0.84f, 0.84f} + Vec2::FromAngle(-60) * 0.075f;
  s.AddPolygon({tip + Vec2{-0.06f, 0.0f}, tip + Vec2{0.04f, 0.05f}, tip + Vec2{0.02f, -0.065f}},
               kReflectingGlow.core);
}

void DrawBubbleIcon(VectorSprite& s, const SkillGlow& glow) {
  DrawArcher(s, {0.5f, 0.2f}, 0.9f);
  s.AddCircle({0.5f, 0.48f}, 0.36f, glow.fill);
  s.AddStroke(Arc({0.5f, 0.48f}, 0.36f, 0, 360, 40), 0.06f, glow.rim, true);
  s.AddStroke(Arc({0.5f, 0.48f}, 0.27f, 100, 160, 8), 0.04f, glow.core);
}

void DrawBowShieldIcon(VectorSprite& s, const SkillGlow& glow) {
  DrawArcher(s, {0.32f, 0.2f}, 0.9f);
  const std::vector<Vec2> crescent = Crescent({0.44f, 0.5f}, 0.38f, 0.12f);
  s.AddPolygon(crescent, glow.fill);
  s.AddStroke(crescent, 0.045f, glow.rim, true);
  s.AddStroke(Arc({0.44f, 0.5f}, 0.3f, -30, 30, 8), 0.035f, glow.core);
}

void DrawFlyingShieldIcon(VectorSprite& s, const SkillGlow& glow) {
  DrawArcher(s, {0.5f, 0.22f}, 0.9f);
  s.AddStroke(Arc({0.5f, 0.5f}, 0.34f, 0, 360, 40), 0.025f, glow.fill, true);
  for (float a : {30.0f, 150.0f, 270.0f}) {
    const Vec2 c = Vec2{0.5f, 0.5f} + Vec2::FromAngle(a) * 0.34f;
    s.AddCircle(c, 0.1f, glow.rim);
    s.AddCircle(c, 0.05f, glow.core);
  }
  // A short trail behind each ball says they turn.
  for (float a : {30.0f, 150.0f, 270.0f}) {
    // Ends 14 degrees short of the ball's centre, about 0.083 along the orbit: inside the ball's
    // 0.1 radius, so the two join, yet clear of the 0.05 core.
    s.AddStroke(Arc({0.5f, 0.5f}, 0.34f, a - 50, a - 14, 6), 0.05f, glow.rim);
  }
}

void DrawEmptySlot(VectorSprite& s) {
  s.AddCircle({0.5f, 0.5f}, 0.4f, kSlotBack);
  // Steps by two to leave gaps: six dashes of 24 degrees, one starting every 60.
  for (int i = 0; i < 12; i += 2)
    s.AddStroke(Arc({0.5f, 0.5f}, 0.36f, i * 30.0f, i * 30.0f + 24, 4), 0.035f, kSlotMark);
  s.AddStroke({{0.5f, 0.36f}, {0.5f, 0.64f}}, 0.05f, kSlotMark);
  s.AddStroke({{0.36f, 0.5f}, {0.64f, 0.5f}}, 0.05f, kSlotMark);
}
}  // namespace

SpritePtr SkillIcon(int skill) {
  auto s = IconSprite();
  // Must come before the remainder below, which for -1 would be -1 and draw the flying shield.
  if (skill < 0 || skill >= kSkillCount) {
    DrawEmptySlot(*s);
    return s;
  }
  const bool reflecting = skill >= kFirstReflectingSkill;
  const SkillGlow& glow = GlowOf(reflecting);
  // Skills 3, 4 and 5 give 0, 1 and 2, the same shapes as their plain versions.
  switch (skill % kFirstReflectingSkill) {
    case 0:
      DrawBubbleIcon(*s, glow);
      break;
    case 1:
      DrawBowShieldIcon(*s, glow);
      break;
    default:
      DrawFlyingShieldIcon(*s, glow);
      break;
  }
  if (reflecting) DrawReturnMark(*s);
  return s;
}

SpritePtr SkillIndicatorRing() {
  auto s = IconSprite();
  // Covers radii 0.405 to 0.475: outside the empty slot's disc of 0.4 and inside the square's edge
  // at 0.5.
  s->AddStroke(Arc({0.5f, 0.5f}, 0.44f, 0, 360, 48), 0.07f, engine::Color{}, true);
  return s;
}

SpritePtr EnergyShieldBubble(float radius, bool reflecting) {
  const SkillGlow& glow = GlowOf(reflecting);
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, radius, glow.fill);
  s->AddStroke(Arc({0, 0}, radius, 0, 360, 64), radius * 0.05f, glow.rim, true);
  s->AddStroke(Arc({0, 0}, radius * 0.8f, 105, 150, 10), radius * 0.05f, glow.core);
  return s;
}

SpritePtr BowShieldCrescent(float height, bool reflecting) {
  const SkillGlow& glow = GlowOf(reflecting);
  auto s = std::make_shared<VectorSprite>();
  const float half = height * 0.5f;
  // For a height of 2, half is 1 and the centre is (-0.6, 1), so the front reaches x = 0.4 and the
  // horns y = 0.06 and 1.94.
  const std::vector<Vec2> crescent = Crescent({-half * 0.6f, half}, half, half * 0.3f);
  s->AddPolygon(crescent, glow.fill);
  s->AddStroke(crescent, half * 0.06f, glow.rim, true);
  s->AddStroke(Arc({-half * 0.6f, half}, half * 0.85f, -35, 35, 10), half * 0.05f, glow.core);
  return s;
}

SpritePtr EnergyBallGlow(float radius, bool reflecting) {
  const SkillGlow& glow = GlowOf(reflecting);
  auto s = std::make_shared<VectorSprite>();
  s->AddCircle({0, 0}, radius * 1.35f, glow.fill);
  s->AddCircle({0, 0}, radius, glow.rim);
  // Set up and to the left, yet still within the ball: its far side is about 0.35 + 0.45 = 0.8 of
  // the radius from the centre.
  s->AddCircle({-radius * 0.25f, radius * 0.25f}, radius * 0.45f, glow.core);
  return s;
}

}  // namespace content::art
