/*
 * Draws gear sprites with the software rasteriser into sheets of equal cells and compares the
 * cells pixel by pixel. Each case supplies a function that makes the battle look for an id, and
 * the view that frames it; the shop icon comes from the gear kind. One test compares all pairs of
 * items within a kind, the other checks that ids outside the list fall back to item zero. Looks
 * made of several parts are first merged into one sprite, so that the sheet code can treat them
 * like the rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// A cell has 96 * 96 = 9216 pixels, the measure against which the pixel threshold below is set.
constexpr int kCell = 96, kPerRow = 9;

// Left and top pixel of a cell, filled row by row: item 10 is in column 1 of row 1, at (96, 96).
int CellX(int i) { return kCell * (i % kPerRow); }
int CellY(int i) { return kCell * (i / kPerRow); }

// Draws sprites side by side in square cells, rows of nine, each looked at over `extent` units
// round `centre` (y up, as the world is).
engine::SoftwareRaster Sheet(const std::vector<SpritePtr>& sprites, Vec2 centre, float extent) {
  const int count = static_cast<int>(sprites.size());
  // The row count is rounded up: ten sprites need (10 + 8) / 9 = 2 rows, a sheet of 864 by 192.
  engine::SoftwareRaster raster(kCell * std::min(count, kPerRow), kCell * ((count + kPerRow - 1) / kPerRow));
  raster.Clear(Color::Rgb(90, 110, 90));
  engine::DrawList list;
  const float scale = kCell / extent;
  for (int i = 0; i < count; ++i) {
    // Scales, flips y because pixel rows run downwards, and puts `centre` in the middle of the
    // cell. For the axes the scale is 96 / 2.4 = 40, so the centre (0.1, 0.3) lands at 44 + 4 = 48
    // across and 60 - 12 = 48 down.
    const Affine2 to_pixels{scale, 0, 0, -scale, CellX(i) + kCell * 0.5f - centre.x * scale,
                            CellY(i) + kCell * 0.5f + centre.y * scale};
    // Taken before the sprite adds its triangles, so that the submit covers just what was added
    // since.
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

// Saved beside the test's temp files, or into FLETCHMOOR_SHEET_DIR to look at them.
void Save(const engine::SoftwareRaster& sheet, const std::string& name) {
  // The environment value gets a slash added, while the framework's temporary directory already
  // ends in one.
  const char* dir = std::getenv("FLETCHMOOR_SHEET_DIR");
  EXPECT_TRUE(sheet.SavePng((dir ? std::string(dir) + "/" : ::testing::TempDir()) + name + ".png"));
}

struct KindCase {
  const char* name;
  GearKind kind;
  SpritePtr (*look)(int);  // the look worn or thrown in battle
  Vec2 centre;
  float extent;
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
  // Icons are drawn in the unit square, so they are viewed round its middle at a width of 1.
  const auto shop = Sheet(icons, {0.5f, 0.5f}, 1.0f);
  Save(worn, std::string(c.name) + "_looks");
  Save(shop, std::string(c.name) + "_icons");
  constexpr int kMinDifferentPixels = 40;
  for (int a = 0; a < count; ++a) {
    // Starting after `a` compares each pair once and no item with itself.
    for (int b = a + 1; b < count; ++b) {
      EXPECT_GE(CellsDiffer(worn, a, worn, b), kMinDifferentPixels) << c.name << " " << a << " and " << b << " look alike";
      EXPECT_GE(CellsDiffer(shop, a, shop, b), kMinDifferentPixels) << c.name << " icons " << a << " and " << b;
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

// Spears appear twice: whole, at 96 / 5 = 19.2 pixels a unit, and as blades alone at 96 / 0.9,
// about 107, where small differences in the blade cover far more pixels.
INSTANTIATE_TEST_SUITE_P(Kinds, GearLooks,
                         ::testing::Values(KindCase{"helmets", GearKind::Helmet, HelmetOnHead, {0, 0.4f}, 2.6f},
                                           KindCase{"bows", GearKind::Bow, BowLook, {0, 0}, 3.4f},
                                           KindCase{"spears", GearKind::Spear, SpearLook, {0.2f, 0}, 5.0f},
                                           KindCase{"spear_blades", GearKind::Spear, SpearBladeLook, {0, 0}, 0.9f},
                                           KindCase{"shurikens", GearKind::Shuriken, ShurikenLook, {0, 0}, 1.1f},
                                           KindCase{"axes", GearKind::Axe, AxeLook, {0.1f, 0.3f}, 2.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content::art
