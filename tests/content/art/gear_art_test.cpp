#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "content/art/character_art.hpp"
#include "content/art/gear_art.hpp"
#include "content/art/pen.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/software_raster.hpp"
#include "engine/render/texture_store.hpp"

namespace content::art {
namespace {
using engine::Affine2;
using engine::Color;
using engine::Vec2;

constexpr int kCell = 96, kPerRow = 9;
constexpr Color kSheetGround = Color::Rgb(90, 110, 90);

// Left and top pixel of a cell, filled row by row: item 10 is in column 1 of row 1, at (96, 96).
int CellX(int i) { return kCell * (i % kPerRow); }
int CellY(int i) { return kCell * (i / kPerRow); }

// Draws sprites side by side in square cells, rows of nine, each looked at over `extent` units
// round `centre` (y up, as the world is).
engine::SoftwareRaster Sheet(const std::vector<SpritePtr>& sprites, Vec2 centre, float extent) {
  const int count = static_cast<int>(sprites.size());
  engine::SoftwareRaster raster(kCell * std::min(count, kPerRow), kCell * ((count + kPerRow - 1) / kPerRow));
  raster.Clear(kSheetGround);
  engine::DrawList list;
  const float scale = kCell / extent;
  for (int i = 0; i < count; ++i) {
    const Affine2 to_pixels{scale, 0, 0, -scale, CellX(i) + kCell * 0.5f - centre.x * scale,
                            CellY(i) + kCell * 0.5f + centre.y * scale};
    const std::uint32_t mark = list.Mark();
    sprites[static_cast<std::size_t>(i)]->Tessellate(to_pixels, Color{}, list.mesh());
    list.Submit({}, mark);
  }
  raster.Draw(list, engine::TextureStore{});
  return raster;
}

// Counts pixels whose red, green and blue differences add up to more than 0.1, so slight shading
// differences do not count. The two cells may come from sheets of different sizes.
int CellsDiffer(const engine::SoftwareRaster& one, int a, const engine::SoftwareRaster& other, int b) {
  int differing = 0;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const Color p = one.PixelAt(CellX(a) + x, CellY(a) + y), q = other.PixelAt(CellX(b) + x, CellY(b) + y);
      if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f) ++differing;
    }
  }
  return differing;
}

// How far apart two items look to the eye, each seen as what it adds to a base picture (the bare
// ground, or the bare head under a helmet), in blocks of pixels: at a glance the eye compares
// silhouettes and the colours of the parts they share. `shape`: one less the overlap of
// the silhouettes (in blocks of kShapeBlock: the sum of the smaller drawn share of each block over
// the sum of the larger), so a curve a few pixels away is the same silhouette. `colour`: the share of the blocks both
// draw (of kColourBlock) where the two items' own colours (the means of their drawn pixels there) are a visible
// CIE Lab distance apart, weighted by how much of the block both cover.
constexpr int kShapeBlock = 16, kColourBlock = 8;
constexpr float kVisibleDeltaE = 12;

struct Lab {
  float l, a, b;
};
Lab ToLab(Color c) {
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
  // D65 white.
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
float DeltaE(Lab p, Lab q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

struct LookDistance {
  float shape;
  float colour;
};
std::ostream& operator<<(std::ostream& out, const LookDistance& d) {
  return out << "(shape " << d.shape << ", colour " << d.colour << ")";
}
// A silhouette half its own, or most of the shared parts in another colour.
constexpr float kApartShape = 0.5f, kApartColour = 0.6f;
bool LookApart(const LookDistance& d) { return d.shape >= kApartShape || d.colour >= kApartColour; }

class Looks {
 public:
  // `base`: the cell of the base picture, or -1 for the bare ground.
  Looks(const engine::SoftwareRaster& sheet, int base) : sheet_(sheet), base_(base) {}

  LookDistance Between(int a, int b) const {
    float smaller = 0, larger = 0;
    for (int by = 0; by < kCell; by += kShapeBlock) {
      for (int bx = 0; bx < kCell; bx += kShapeBlock) {
        const float p = BlockOf(a, bx, by, kShapeBlock).cover, q = BlockOf(b, bx, by, kShapeBlock).cover;
        smaller += std::min(p, q);
        larger += std::max(p, q);
      }
    }
    float shared = 0, recoloured = 0;
    for (int by = 0; by < kCell; by += kColourBlock) {
      for (int bx = 0; bx < kCell; bx += kColourBlock) {
        const Block p = BlockOf(a, bx, by, kColourBlock), q = BlockOf(b, bx, by, kColourBlock);
        const float both = std::min(p.cover, q.cover);
        shared += both;
        if (both > 0 && DeltaE(ToLab(p.colour), ToLab(q.colour)) >= kVisibleDeltaE) recoloured += both;
      }
    }
    return {larger > 0 ? 1 - smaller / larger : 0, shared > 0 ? recoloured / shared : 0};
  }

 private:
  struct Block {
    Color colour;  // of the drawn pixels
    float cover;   // share of the block drawn
  };
  static float Apart(Color p, Color q) { return std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b); }
  Color Pixel(int cell, int x, int y) const { return sheet_.PixelAt(CellX(cell) + x, CellY(cell) + y); }
  bool Drawn(int cell, int x, int y) const {
    return Apart(Pixel(cell, x, y), base_ < 0 ? kSheetGround : Pixel(base_, x, y)) > 0.02f;
  }
  Block BlockOf(int cell, int bx, int by, int size) const {
    Color sum{0, 0, 0, 1};
    int drawn = 0;
    for (int y = by; y < by + size; ++y) {
      for (int x = bx; x < bx + size; ++x) {
        if (!Drawn(cell, x, y)) continue;
        const Color p = Pixel(cell, x, y);
        sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, 1};
        ++drawn;
      }
    }
    const float n = static_cast<float>(std::max(drawn, 1));
    return {{sum.r / n, sum.g / n, sum.b / n, 1}, static_cast<float>(drawn) / static_cast<float>(size * size)};
  }

  const engine::SoftwareRaster& sheet_;
  int base_;
};


// Saved beside the test's temp files, or into FLETCHMOOR_SHEET_DIR to look at them.
void Save(const engine::SoftwareRaster& sheet, const std::string& name) {
  // The environment value gets a slash added, while the framework's temporary directory already
  // ends in one.
  const char* dir = std::getenv("FLETCHMOOR_SHEET_DIR");
  EXPECT_TRUE(sheet.SavePng((dir ? std::string(dir) + "/" : ::testing::TempDir()) + name + ".png"));
}

// The measure on drawings whose likeness is plain: a curve moved a few pixels or given a trim of
// another colour looks the same; the same curve in another colour, or another silhouette, does not.
SpritePtr Limb(float depth, Color wood, Color trim) {
  auto s = std::make_shared<engine::VectorSprite>();
  s->AddStroke({{0, 1.4f}, {depth, 0.7f}, {depth * 1.3f, 0}, {depth, -0.7f}, {0, -1.4f}}, 0.2f, wood);
  s->AddStroke({{depth * 1.25f, 0.2f}, {depth * 1.25f, -0.2f}}, 0.22f, trim);
  return s;
}

TEST(LookDistanceMeasure, CallsMovedOrRetrimmedDrawingsAlikeAndRecolouredOrReshapedOnesApart) {
  const Color green = Color::Rgb(90, 130, 50), olive = Color::Rgb(98, 138, 58), red = Color::Rgb(196, 44, 40);
  const Color belt = Color::Rgb(90, 60, 40), gold = Color::Rgb(240, 190, 60);
  auto blob = std::make_shared<engine::VectorSprite>();
  blob->AddCircle({0.3f, 0}, 1.0f, green);
  const auto sheet = Sheet({Limb(0.34f, green, belt), Limb(0.28f, olive, belt), Limb(0.34f, green, gold),
                            Limb(0.34f, red, belt), blob},
                           {0.3f, 0}, 3.4f);
  Save(sheet, "look_distance_fixture");
  const Looks looks(sheet, -1);
  EXPECT_FALSE(LookApart(looks.Between(0, 1))) << "a shallower limb of a near green " << looks.Between(0, 1);
  EXPECT_FALSE(LookApart(looks.Between(0, 2))) << "another grip colour " << looks.Between(0, 2);
  EXPECT_TRUE(LookApart(looks.Between(0, 3))) << "a red limb";
  EXPECT_TRUE(LookApart(looks.Between(0, 4))) << "a disc";
}

struct KindCase {
  const char* name;
  GearKind kind;
  SpritePtr (*look)(int);  // the look worn or thrown in battle
  Vec2 centre;
  float extent;
  int base = -1;  // the item drawn on the base picture: -1 none, 0 item 0 (the bare head)
};
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class GearLooks : public ::testing::TestWithParam<KindCase> {};

// Every item must be told apart from every other of its kind, in battle and in the shop.
TEST_P(GearLooks, EveryItemLooksDifferentFromEveryOtherOfItsKind) {
  const KindCase& c = GetParam();
  const int count = GearCount(c.kind);
  std::vector<SpritePtr> looks, icons;
  for (int id = 0; id < count; ++id) {
    looks.push_back(c.look(id));
    icons.push_back(GearIcon(c.kind, id));
  }
  const auto worn = Sheet(looks, c.centre, c.extent);
  const auto shop = Sheet(icons, {0.5f, 0.5f}, 1.0f);
  Save(worn, std::string(c.name) + "_looks");
  Save(shop, std::string(c.name) + "_icons");
  const Looks worn_looks(worn, c.base), shop_looks(shop, c.base);
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      const LookDistance in_battle = worn_looks.Between(a, b), in_shop = shop_looks.Between(a, b);
      EXPECT_TRUE(LookApart(in_battle)) << c.name << " " << a << " and " << b << " look alike in battle " << in_battle;
      EXPECT_TRUE(LookApart(in_shop)) << c.name << " icons " << a << " and " << b << " look alike " << in_shop;
    }
  }
}

// Each sheet holds a single sprite, so cell 0 is compared with cell 0 and not one pixel may
// differ. The ids tried are those just outside the list, -1 and the count.
TEST_P(GearLooks, AnIdOutsideTheListDrawsItemZero) {
  const KindCase& c = GetParam();
  const int count = GearCount(c.kind);
  const auto Worn = [&](int id) { return Sheet({c.look(id)}, c.centre, c.extent); };
  const auto Shop = [&](int id) { return Sheet({GearIcon(c.kind, id)}, {0.5f, 0.5f}, 1.0f); };
  EXPECT_EQ(CellsDiffer(Worn(0), 0, Worn(-1), 0), 0);
  EXPECT_EQ(CellsDiffer(Worn(0), 0, Worn(count), 0), 0);
  EXPECT_EQ(CellsDiffer(Shop(0), 0, Shop(count), 0), 0);
}

// Parts on their own nodes, put together where the templates place them.
SpritePtr Together(std::initializer_list<std::pair<SpritePtr, Vec2>> parts) {
  auto s = std::make_shared<engine::VectorSprite>();
  // Each part keeps its own shape and is shifted by its offset into the shared sprite.
  for (const auto& [part, at] : parts) Pen(*s, at).Copy(*part);
  return s;
}
// The blade sits 2.05 units along the shaft; the axe and helmet parts below share one origin and
// need no shift.
SpritePtr SpearLook(int id) { return Together({{SpearShaftLook(id), {}}, {SpearBladeLook(id), {2.05f, 0}}}); }
SpritePtr AxeLook(int id) { return Together({{AxeHandleLook(id), {}}, {AxeHeadLook(id), {}}}); }
SpritePtr HelmetOnHead(int id) { return Together({{Head(PlayerOutfit()), {}}, {HelmetLook(id), {}}}); }

INSTANTIATE_TEST_SUITE_P(Kinds, GearLooks,
                         ::testing::Values(KindCase{"helmets", GearKind::Helmet, HelmetOnHead, {0, 0.4f}, 2.6f, 0},
                                           KindCase{"bows", GearKind::Bow, BowLook, {0, 0}, 3.4f},
                                           KindCase{"spears", GearKind::Spear, SpearLook, {0.2f, 0}, 5.0f},
                                           KindCase{"spear_blades", GearKind::Spear, SpearBladeLook, {0, 0}, 0.9f},
                                           KindCase{"shurikens", GearKind::Shuriken, ShurikenLook, {0, 0}, 1.1f},
                                           KindCase{"axes", GearKind::Axe, AxeLook, {0.1f, 0.3f}, 2.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content::art
