/*
 * Builds the four backdrop pictures as vector shapes, each painted from back to front, starting
 * with the sky. Each picture takes the ground height g and places its layers as offsets from it,
 * while sky and hill outlines run to the fixed edges kBottom and kTop. The helpers append to the
 * sprite they are given, so the order of calls decides what covers what. HillTop repeats the sum
 * used by Hills, which lets castles and trees stand on a range as long as both get the same base
 * and waves. BackgroundPictures runs the four builders once and keeps their results.
 */
#include "content/art/landscape_art.hpp"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "content/tuning/battle_tuning.hpp"

namespace content::art {
namespace {
using engine::Color;
using engine::Vec2;
using engine::VectorSprite;

// Wide enough for the widest screens, low enough to tuck under the ground strip.
constexpr float kLeft = -50.0f, kRight = 50.0f;
constexpr float kBottom = -22.0f, kTop = 34.0f;
// The span of 56 units gives bands 1.4 high.
constexpr int kSkyBands = 40;

// Placement of stars, flakes and trees comes from its own fixed sequence, so the pictures never
// draw on the game's seeded random source and look the same in every run.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  float Next(float low, float high) {
    // The unsigned product wraps modulo 2^32, which is the intended arithmetic. The same seed
    // therefore repeats the same sequence on every platform.
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, and dividing by 2^24 gives a
    // fraction from 0 to just under 1. The low bits are the ones to drop, as they repeat soonest
    // in a generator of this kind.
    return low + (high - low) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }

 private:
  std::uint32_t state_;
};

struct Stop {
  float y;
  Color color;
};

// Horizontal bands from kBottom to kTop, coloured between the stops (lowest first).
void SkyGradient(VectorSprite& s, std::initializer_list<Stop> stops) {
  // Needs at least one stop, because the first is read unconditionally, and the stops must rise in
  // y.
  const float band = (kTop - kBottom) / kSkyBands;
  for (int i = 0; i < kSkyBands; ++i) {
    const float y0 = kBottom + band * i;
    const float mid = y0 + band / 2;
    Color color = stops.begin()->color;
    // Each pair whose lower stop is at or under the band's middle overwrites the colour, so the
    // highest such pair wins. The clamp to 1 holds the last colour above the last stop, and bands
    // under the first stop keep its colour. With stops at 0, 10 and 34, band 23 has its middle at
    // 10.9: the first pair gives 1, then the second replaces it with 0.9 / 24, about 0.04.
    for (auto a = stops.begin(), b = a + 1; b != stops.end(); ++a, ++b) {
      if (mid >= a->y) color = Color::Lerp(a->color, b->color, std::fmin(1.0f, (mid - a->y) / (b->y - a->y)));
    }
    // Each band reaches 0.05 into the next one, so no hairline gap shows between them.
    s.AddPolygon({{kLeft, y0}, {kRight, y0}, {kRight, y0 + band + 0.05f}, {kLeft, y0 + band + 0.05f}}, color);
  }
}

// The frequency is in radians per world unit and the phase in radians.
struct Wave {
  float amplitude, frequency, phase;
};

// A range of soft hills: a sum of sines over the width on top of `base`, closed along kBottom.
void Hills(VectorSprite& s, float base, std::initializer_list<Wave> waves, Color color) {
  std::vector<Vec2> points;
  // Samples stand one unit apart, 101 from edge to edge. The small slack keeps the right edge in,
  // without which the outline would slant down early.
  for (float x = kLeft; x <= kRight + 0.01f; x += 1.0f) {
    float y = base;
    for (const Wave& w : waves) y += w.amplitude * std::sin(x * w.frequency + w.phase);
    points.push_back({x, y});
  }
  // The crest runs left to right, so the bottom corners must follow right first, then left, or the
  // outline would cross itself.
  points.push_back({kRight, kBottom});
  points.push_back({kLeft, kBottom});
  s.AddPolygon(std::move(points), color);
}

// Where a hill range made by Hills stands at x.
float HillTop(float x, float base, std::initializer_list<Wave> waves) {
  // Must stay the same formula as in Hills. For the meadow's far range at x = 13 the two waves
  // give about 1.36 and -0.85, so the hill stands 0.50 above base. Hills joins its samples with
  // straight lines, so between whole x the drawn edge can differ slightly from this value.
  float y = base;
  for (const Wave& w : waves) y += w.amplitude * std::sin(x * w.frequency + w.phase);
  return y;
}

// The height is measured from the range's base, not from the ground.
struct Peak {
  float x, height;
};

// A jagged range: straight slopes between the peaks down to valleys at `base` + 40 % of the
// lower neighbour, and a snow cap on each peak covering `snow` of its slopes.
void Mountains(VectorSprite& s, float base, std::initializer_list<Peak> peaks, Color rock, Color snow_color,
               float snow) {
  // Peaks must come in rising x, since the outline visits them in the given order. An empty list
  // leaves a flat block up to base.
  std::vector<Vec2> outline = {{kLeft, kBottom}, {kLeft, base}};
  std::vector<Vec2> tops;
  for (const Peak& p : peaks) tops.push_back({p.x, base + p.height});
  std::vector<Vec2> valleys;  // valleys[i] lies left of tops[i]; one more at the far right
  for (size_t i = 0; i <= tops.size(); ++i) {
    // The picture's edges stand in as neighbours of height 0, so the outermost valleys lie at
    // base, halfway between the edge and the nearest peak.
    const Vec2 left = i == 0 ? Vec2{kLeft, base} : tops[i - 1];
    const Vec2 right = i == tops.size() ? Vec2{kRight, base} : tops[i];
    const float low = std::fmin(left.y, right.y) - base;
    // Peaks of height 11 at -36 and 14.5 at -24 give a valley at x = -30, 4.4 above base.
    valleys.push_back({(left.x + right.x) / 2, base + low * 0.4f});
  }
  for (size_t i = 0; i < tops.size(); ++i) {
    outline.push_back(valleys[i]);
    outline.push_back(tops[i]);
  }
  outline.push_back(valleys.back());
  outline.push_back({kRight, base});
  outline.push_back({kRight, kBottom});
  s.AddPolygon(outline, rock);
  // With no snow the snow colour is not read, so callers may pass anything for it.
  if (snow <= 0) return;
  for (size_t i = 0; i < tops.size(); ++i) {
    const Vec2 top = tops[i];
    // The cap's lower corners lie the fraction `snow` of the way from the peak to its two valleys.
    // At 0.3, a slope falling 10 units carries snow for its top 3.
    const Vec2 a = Vec2::Lerp(top, valleys[i], snow);
    const Vec2 b = Vec2::Lerp(top, valleys[i + 1], snow);
    // A quarter of the cap's height on the left slope, so the ragged edge grows with the cap. The
    // edge goes down, up and down again between b and a.
    const float dip = (top.y - a.y) * 0.25f;
    s.AddPolygon({top, b, Vec2::Lerp(a, b, 0.75f) + Vec2{0, -dip * 0.3f}, Vec2::Lerp(a, b, 0.55f) + Vec2{0, dip},
                  Vec2::Lerp(a, b, 0.3f) + Vec2{0, -dip * 0.5f}, a},
                 snow_color);
  }
}

void Cloud(VectorSprite& s, Vec2 at, float size, Color color) {
  // The capsule and the left puff both end 1.1 * size below `at`, which gives the cloud a nearly
  // level underside.
  s.AddCircle(at + Vec2{-1.4f, 0} * size, 1.1f * size, color)
      .AddCircle(at + Vec2{0, 0.5f} * size, 1.5f * size, color)
      .AddCircle(at + Vec2{1.5f, 0.1f} * size, 1.0f * size, color)
      .AddCapsule(at + Vec2{-2.2f, -0.5f} * size, at + Vec2{2.2f, -0.5f} * size, 0.6f * size, color);
}

// A glowing disc: faint halos round a solid core.
void Glow(VectorSprite& s, Vec2 at, float radius, Color core, float halo) {
  // The largest and faintest ring goes first, so the smaller ones build up brightness towards the
  // core. Radius 2.2 with halo 0.45 gives rings of 5.17, 4.18 and 3.19 at alpha 0.08, 0.16 and
  // 0.24. The alpha of `core` applies to the disc alone.
  for (int ring = 3; ring >= 1; --ring) {
    s.AddCircle(at, radius * (1.0f + halo * ring), Color{core.r, core.g, core.b, 0.08f * (4 - ring)});
  }
  s.AddCircle(at, radius, core);
}

void RoundTree(VectorSprite& s, Vec2 foot, float size, Color leaves, Color trunk) {
  s.AddPolygon({foot + Vec2{-0.12f, 0} * size, foot + Vec2{0.12f, 0} * size, foot + Vec2{0.08f, 1.2f} * size,
                foot + Vec2{-0.08f, 1.2f} * size},
               trunk);
  // The crown reaches down to 0.93 * size and so covers the trunk's top at 1.2 * size.
  s.AddCircle(foot + Vec2{0, 1.55f} * size, 0.62f * size, leaves)
      .AddCircle(foot + Vec2{-0.42f, 1.25f} * size, 0.45f * size, leaves)
      .AddCircle(foot + Vec2{0.44f, 1.3f} * size, 0.48f * size, leaves);
}

// A fir of three tiers; `snow` lays a white edge on each tier.
void Fir(VectorSprite& s, Vec2 foot, float height, Color needles, const Color* snow) {
  // Half the width of the lowest tier.
  const float w = height * 0.42f;
  s.AddPolygon({foot + Vec2{-0.05f * w, 0}, foot + Vec2{0.05f * w, 0}, foot + Vec2{0.05f * w, height * 0.2f},
                foot + Vec2{-0.05f * w, height * 0.2f}},
               Color::Rgb(70, 50, 40));
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers start at 0.15, 0.42 and 0.69 of the height and each is 0.45 tall, so they overlap. The
    // tip ends at 1.14 times `height`: a fir of 3 stands 3.42 high.
    const float bottom = height * (0.15f + 0.27f * tier);
    const float half = w * (1.0f - 0.25f * tier);
    const float top = bottom + height * 0.45f;
    s.AddPolygon({foot + Vec2{-half, bottom}, foot + Vec2{half, bottom}, foot + Vec2{0, top}}, needles);
    // Null means a bare fir. The edge is drawn right after its own tier, so the next tier up
    // covers part of it. The snow's own alpha is replaced by 0.85.
    if (snow) {
      s.AddPolygon({foot + Vec2{-half, bottom}, foot + Vec2{-half * 0.4f, bottom + height * 0.08f},
                    foot + Vec2{0, bottom + height * 0.02f}, foot + Vec2{half * 0.4f, bottom + height * 0.08f},
                    foot + Vec2{half, bottom}, foot + Vec2{half * 0.5f, bottom + height * 0.14f},
                    foot + Vec2{0, top - height * 0.05f}, foot + Vec2{-half * 0.5f, bottom + height * 0.14f}},
                   Color{snow->r, snow->g, snow->b, 0.85f});
    }
  }
}

void Rect(VectorSprite& s, Vec2 low, Vec2 high, Color color) {
  // `low` is the lower left corner and `high` the upper right.
  s.AddPolygon({low, {high.x, low.y}, high, {low.x, high.y}}, color);
}

// Towers, walls and a keep; `lit` puts warm windows in them.
void Castle(VectorSprite& s, Vec2 foot, float size, Color stone, const Color* lit) {
  // Turns castle units into world units, with the middle of the castle's foot as origin. The roofs
  // make it 7.6 units wide before scaling.
  auto at = [&](float x, float y) { return foot + Vec2{x, y} * size; };
  auto battlements = [&](float x0, float x1, float y) {
    // Blocks 0.28 wide repeat every 0.5, which makes 12 on the curtain wall and 4 on the keep. The
    // margin of 0.05 stops rounding from adding one past the right end.
    for (float x = x0; x < x1 - 0.05f; x += 0.5f) Rect(s, at(x, y), at(x + 0.28f, y + 0.3f), stone);
  };
  Rect(s, at(-3.0f, 0), at(3.0f, 1.8f), stone);  // curtain wall
  battlements(-3.0f, 3.0f, 1.8f);
  Rect(s, at(-3.6f, 0), at(-2.4f, 3.2f), stone);  // corner towers
  s.AddPolygon({at(-3.8f, 3.2f), at(-2.2f, 3.2f), at(-3.0f, 4.6f)}, stone);
  Rect(s, at(2.4f, 0), at(3.6f, 3.2f), stone);
  s.AddPolygon({at(2.2f, 3.2f), at(3.8f, 3.2f), at(3.0f, 4.6f)}, stone);
  Rect(s, at(-1.0f, 0), at(1.0f, 3.9f), stone);  // keep
  battlements(-1.0f, 1.0f, 3.9f);
  // Starts at 4.2, the top of the keep's battlements (3.9 + 0.3).
  Rect(s, at(-0.05f, 4.2f), at(0.05f, 5.4f), stone);  // flagpole and pennant
  s.AddPolygon({at(0.05f, 5.4f), at(0.9f, 5.15f), at(0.05f, 4.9f)}, Color::Rgb(196, 56, 48));
  if (!lit) return;
  // Windows come last so that the walls don't cover them. Each pair is a window's lower left
  // corner.
  for (const Vec2 window : {Vec2{-0.45f, 2.6f}, Vec2{0.25f, 2.6f}, Vec2{-3.2f, 2.2f}, Vec2{2.8f, 2.2f},
                            Vec2{-0.1f, 1.2f}, Vec2{-1.9f, 0.9f}, Vec2{1.7f, 0.9f}}) {
    Rect(s, at(window.x, window.y), at(window.x + 0.22f, window.y + 0.42f), *lit);
  }
}

// A gull far off: two curved strokes.
void Bird(VectorSprite& s, Vec2 at, float size, Color color) {
  s.AddStroke({at + Vec2{-0.6f, 0.15f} * size, at + Vec2{-0.3f, 0.28f} * size, at},
              0.09f * size, color);
  s.AddStroke({at, at + Vec2{0.3f, 0.28f} * size, at + Vec2{0.6f, 0.15f} * size}, 0.09f * size, color);
}

void Speckles(VectorSprite& s, std::uint32_t seed, int count, float low_y, float min_r, float max_r, Color color) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    // Four numbers are drawn per speckle in a fixed order: x, y, radius, alpha. Swapping or adding
    // a draw rearranges the whole picture.
    const float x = scatter.Next(kLeft, kRight);
    const float y = scatter.Next(low_y, kTop - 4);
    const float r = scatter.Next(min_r, max_r);
    s.AddCircle({x, y}, r, Color{color.r, color.g, color.b, color.a * scatter.Next(0.5f, 1.0f)});
  }
}
}  // namespace

SpritePtr MeadowLandscape(float g) {
  auto s = std::make_shared<VectorSprite>();
  // The stops rise only while g stays far enough under kTop; the highest offset in the four
  // pictures is 16, so g must be below 18.
  SkyGradient(*s, {{g, Color::Rgb(214, 236, 246)}, {g + 12, Color::Rgb(142, 194, 236)}, {kTop, Color::Rgb(70, 126, 204)}});
  Glow(*s, {-15, g + 20}, 2.2f, Color::Rgb(255, 240, 176), 0.45f);
  const Color cloud = Color::Rgb(252, 253, 255, 0.92f);
  Cloud(*s, {-25, g + 17}, 1.0f, cloud);
  Cloud(*s, {2, g + 21}, 1.2f, cloud);
  Cloud(*s, {20, g + 16}, 0.9f, cloud);
  Cloud(*s, {38, g + 20}, 1.1f, cloud);
  // The list's values live as long as this local variable, so it can be handed to both Hills and
  // HillTop. Don't return or store it.
  const std::initializer_list<Wave> far = {{1.6f, 0.11f, 0.7f}, {0.9f, 0.23f, 1.4f}};
  Hills(*s, g + 5.5f, far, Color::Rgb(150, 188, 172));
  // Sunk by 0.3 so that no gap opens where the hill falls away under its width. At the right edge
  // the hill is about 0.25 above its base and the castle's foot about 0.20.
  Castle(*s, {13, HillTop(13, g + 5.5f, far) - 0.3f}, 0.55f, Color::Rgb(128, 148, 156), nullptr);
  const std::initializer_list<Wave> mid = {{1.2f, 0.09f, 2.4f}, {0.6f, 0.31f, 0.3f}};
  Hills(*s, g + 2.8f, mid, Color::Rgb(116, 166, 98));
  Scatter trees(11);
  // The size is drawn in the body and the gap to the next tree in the loop step, so both share one
  // sequence.
  for (float x = kLeft + 3; x < kRight; x += trees.Next(4.0f, 9.0f)) {
    RoundTree(*s, {x, HillTop(x, g + 2.8f, mid) - 0.4f}, trees.Next(0.8f, 1.2f), Color::Rgb(72, 128, 66),
              Color::Rgb(96, 70, 46));
  }
  Hills(*s, g + 0.9f, {{0.8f, 0.07f, 1.1f}, {0.4f, 0.27f, 2.9f}}, Color::Rgb(92, 150, 72));
  return s;
}

SpritePtr SunsetLandscape(float g) {
  auto s = std::make_shared<VectorSprite>();
  SkyGradient(*s, {{g, Color::Rgb(255, 206, 120)},
                   {g + 7, Color::Rgb(250, 152, 98)},
                   {g + 16, Color::Rgb(200, 98, 124)},
                   {kTop, Color::Rgb(72, 56, 118)}});
  // Drawn before the mountains and centred at the height of the valley between the peaks at -3 and
  // 14 (g + 4 + 0.4 * 12.5 = g + 9), so the sun appears to sink behind it.
  Glow(*s, {5, g + 9}, 4.2f, Color::Rgb(255, 226, 150), 0.3f);
  const Color cloud = Color::Rgb(255, 178, 150, 0.55f);
  Cloud(*s, {-22, g + 19}, 1.3f, cloud);
  Cloud(*s, {24, g + 21}, 1.0f, cloud);
  Mountains(*s, g + 4, {{-36, 11}, {-24, 14.5f}, {-13, 10}, {-3, 12.5f}, {14, 15}, {27, 11}, {39, 13}},
            Color::Rgb(150, 98, 138), Color::Rgb(255, 222, 214), 0.3f);
  Mountains(*s, g + 2.5f, {{-30, 6}, {-10, 7.5f}, {8, 5.5f}, {30, 7}}, Color::Rgb(106, 70, 110),
            Color::Rgb(0, 0, 0), 0);
  Scatter pines(23);
  const Color dark = Color::Rgb(52, 40, 70);
  // All pines stand on one level, g - 0.5. The near hill drawn afterwards never dips below g -
  // 0.2, so it hides their feet, and its equal colour merges both into one silhouette.
  for (float x = kLeft; x < kRight; x += pines.Next(0.9f, 1.8f)) {
    Fir(*s, {x, g - 0.5f}, pines.Next(2.6f, 4.6f), dark, nullptr);
  }
  Hills(*s, g + 0.6f, {{0.5f, 0.08f, 0.4f}, {0.3f, 0.3f, 1.9f}}, dark);
  for (const Vec2 at : {Vec2{-8, g + 18}, Vec2{-6.5f, g + 19}, Vec2{-5.4f, g + 17.6f}, Vec2{17, g + 15}}) {
    Bird(*s, at, 1.0f, Color::Rgb(70, 40, 60));
  }
  return s;
}

SpritePtr NightLandscape(float g) {
  auto s = std::make_shared<VectorSprite>();
  SkyGradient(*s, {{g, Color::Rgb(48, 70, 122)}, {g + 10, Color::Rgb(24, 36, 80)}, {kTop, Color::Rgb(10, 14, 42)}});
  // Stars go in before moon, cloud and hills, which then cover those behind them.
  Speckles(*s, 7, 90, g + 7, 0.05f, 0.16f, Color::Rgb(255, 252, 230));
  const Vec2 moon{17, g + 19};
  Glow(*s, moon, 2.6f, Color::Rgb(244, 242, 222), 0.4f);
  // The spots lie within the moon's radius of 2.6, so none sticks out over the halo.
  s->AddCircle(moon + Vec2{-0.8f, 0.6f}, 0.5f, Color::Rgb(222, 220, 200))
      .AddCircle(moon + Vec2{0.9f, -0.4f}, 0.7f, Color::Rgb(226, 224, 204))
      .AddCircle(moon + Vec2{0.1f, -1.3f}, 0.35f, Color::Rgb(222, 220, 200));
  Cloud(*s, {27, g + 16}, 1.1f, Color::Rgb(70, 86, 130, 0.6f));
  const std::initializer_list<Wave> far = {{1.8f, 0.1f, 2.0f}, {0.8f, 0.26f, 0.5f}};
  Hills(*s, g + 5, far, Color::Rgb(40, 56, 98));
  const Color lit = Color::Rgb(255, 206, 110);
  Castle(*s, {-12, HillTop(-12, g + 5, far) - 0.3f}, 0.75f, Color::Rgb(26, 34, 64), &lit);
  const std::initializer_list<Wave> near = {{1.0f, 0.08f, 0.2f}, {0.5f, 0.29f, 1.6f}};
  Hills(*s, g + 2.2f, near, Color::Rgb(28, 44, 66));
  Scatter pines(31);
  for (float x = kLeft + 2; x < kRight; x += pines.Next(3.0f, 7.0f)) {
    Fir(*s, {x, HillTop(x, g + 2.2f, near) - 0.5f}, pines.Next(2.4f, 3.6f), Color::Rgb(18, 30, 46), nullptr);
  }
  Hills(*s, g + 0.7f, {{0.5f, 0.1f, 2.2f}, {0.3f, 0.33f, 0.1f}}, Color::Rgb(22, 36, 50));
  return s;
}

SpritePtr WinterLandscape(float g) {
  auto s = std::make_shared<VectorSprite>();
  SkyGradient(*s, {{g, Color::Rgb(238, 242, 248)}, {g + 11, Color::Rgb(196, 214, 236)}, {kTop, Color::Rgb(140, 172, 214)}});
  Glow(*s, {-8, g + 18}, 1.9f, Color::Rgb(255, 250, 232), 0.6f);
  Mountains(*s, g + 4.5f, {{-34, 12}, {-19, 9}, {-6, 13.5f}, {9, 10}, {23, 14}, {37, 10.5f}},
            Color::Rgb(150, 170, 198), Color::Rgb(250, 252, 255), 0.45f);
  const std::initializer_list<Wave> mid = {{1.3f, 0.1f, 1.0f}, {0.6f, 0.27f, 2.2f}};
  Hills(*s, g + 2.8f, mid, Color::Rgb(226, 234, 246));
  const Color snow = Color::Rgb(250, 252, 255);
  Scatter firs(41);
  for (float x = kLeft + 1; x < kRight; x += firs.Next(2.0f, 6.0f)) {
    Fir(*s, {x, HillTop(x, g + 2.8f, mid) - 0.5f}, firs.Next(2.6f, 4.2f), Color::Rgb(52, 92, 84), &snow);
  }
  Hills(*s, g + 0.9f, {{0.7f, 0.07f, 2.6f}, {0.4f, 0.25f, 0.8f}}, Color::Rgb(244, 248, 253));
  // Flakes come last, so they fall in front of hills and firs.
  Speckles(*s, 53, 110, g + 1, 0.06f, 0.14f, Color::Rgb(255, 255, 255, 0.9f));
  return s;
}

const std::vector<SpritePtr>& BackgroundPictures() {
  // Built on the first call, and later calls return the same vector, so all users share these
  // sprites. The order is the picture number.
  static const std::vector<SpritePtr> pictures = {
      MeadowLandscape(tuning::kFeetY), SunsetLandscape(tuning::kFeetY), NightLandscape(tuning::kFeetY),
      WinterLandscape(tuning::kFeetY)};
  return pictures;
}

}  // namespace content::art
