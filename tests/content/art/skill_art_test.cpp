#include "content/art/skill_art.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/software_raster.hpp"

namespace content::art {
namespace {
constexpr int kSide = 48;

// The icon as the button would show it, one pixel per cell of a small square.
std::vector<engine::Color> Pixels(const SpritePtr& icon) {
  engine::DrawList list;
  const std::uint32_t first = list.Mark();
  icon->Tessellate({kSide, 0, 0, -kSide, 0, kSide}, {}, list.mesh());
  list.Submit({}, first);
  engine::SoftwareRaster raster(kSide, kSide);
  raster.Clear(engine::Color::Rgb(0, 0, 0));
  raster.Draw(list, engine::TextureStore{});
  std::vector<engine::Color> pixels;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) pixels.push_back(raster.PixelAt(x, y));
  return pixels;
}

int Differing(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
  int count = 0;
  for (size_t i = 0; i < a.size(); ++i) count += a[i] == b[i] ? 0 : 1;
  return count;
}

TEST(SkillIcon, EverySkillAndTheEmptySlotLookApart) {
  // -1 is the empty slot; a tenth of the square must differ for two icons to read apart.
  std::vector<std::vector<engine::Color>> looks;
  for (int skill = -1; skill < 6; ++skill) looks.push_back(Pixels(SkillIcon(skill)));
  for (size_t a = 0; a < looks.size(); ++a) {
    for (size_t b = a + 1; b < looks.size(); ++b) {
      EXPECT_GT(Differing(looks[a], looks[b]), kSide * kSide / 10)
          << "skills " << int(a) - 1 << " and " << int(b) - 1;
    }
  }
}

TEST(SkillIcon, NumbersOutsideTheSkillsShowTheEmptySlot) {
  const auto empty = Pixels(SkillIcon(-1));
  for (int skill : {-7, 6, 40}) EXPECT_EQ(Differing(Pixels(SkillIcon(skill)), empty), 0) << skill;
}

}  // namespace
}  // namespace content::art
