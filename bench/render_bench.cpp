// Frame costs of the drawing layer at 1920 x 1080: building the draw list, rasterising it, and
// text labels through the glyph cache.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/software_raster.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/render/texture_store.hpp"
#include "engine/render/vector_sprite.hpp"

namespace engine {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSprites = 2000;
constexpr int kLabels = 50;

// A small archer: body, head, limb, bow string. About a unit tall.
VectorSprite MakeArcher() {
  VectorSprite s;
  // The point at (0, 0.05) dips between its neighbours at y = 0.2, which makes the outline
  // concave.
  s.AddPolygon({{-0.25f, -0.5f}, {0.25f, -0.5f}, {0.2f, 0.2f}, {0, 0.05f}, {-0.2f, 0.2f}},
               Color::Rgb(120, 80, 40));
  s.AddCircle({0, 0.38f}, 0.16f, Color::Rgb(240, 200, 160));
  s.AddCapsule({0.1f, 0.1f}, {0.45f, 0.2f}, 0.05f, Color::Rgb(90, 60, 30));
  s.AddStroke({{0.45f, -0.2f}, {0.55f, 0.2f}, {0.45f, 0.6f}}, 0.03f, Color::Rgb(60, 40, 20));
  return s;
}

struct Placement {
  Affine2 to_pixels;
  DrawKey key;
};

// The first two key parts repeat in 3 x 7 = 21 combinations while z is random, so the sprites are
// submitted with their keys out of order.
std::vector<Placement> Scatter() {
  // A fixed seed gives the same scene to every run and to both sprite benchmarks.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), angle(0, 360), size(30, 90),
      z(0, 10);
  std::vector<Placement> placements;
  for (int i = 0; i < kSprites; ++i) {
    // Drawn once and kept, because both axes need the same size.
    const float s = size(rng);
    // y flipped as a camera would.
    placements.push_back(
        {Affine2::Trs({x(rng), y(rng)}, angle(rng), {s, -s}), {i % 3, i % 7, z(rng)}});
  }
  return placements;
}

void BuildSprites(const VectorSprite& sprite, const std::vector<Placement>& placements,
                  DrawList& list) {
  // The list is reused between iterations; without clearing it, each frame would add its geometry
  // to the last one's.
  list.Clear();
  for (const Placement& p : placements) {
    // Taken before tessellating, so that Submit can tie the geometry added since then to this
    // sprite's key.
    const std::uint32_t mark = list.Mark();
    sprite.Tessellate(p.to_pixels, Color{1, 1, 1, 1}, list.mesh());
    list.Submit(p.key, mark);
  }
  // Asking for the commands is part of the timed build, so whatever work that takes is counted.
  benchmark::DoNotOptimize(list.Commands().data());
}

void BM_BuildSpriteDrawList(benchmark::State& state) {
  const VectorSprite sprite = MakeArcher();
  const std::vector<Placement> placements = Scatter();
  DrawList list;
  for (auto _ : state) BuildSprites(sprite, placements, list);
  // Read after the loop, the counters describe the last build alone, not a sum over iterations.
  state.counters["commands"] = static_cast<double>(list.CommandCount());
  state.counters["vertices"] = static_cast<double>(list.VertexCount());
}
BENCHMARK(BM_BuildSpriteDrawList)->Unit(benchmark::kMillisecond);

void BM_BuildAndRasteriseSprites(benchmark::State& state) {
  const VectorSprite sprite = MakeArcher();
  const std::vector<Placement> placements = Scatter();
  DrawList list;
  TextureStore textures;
  // Made once outside the loop, so the timing covers clearing and drawing but not allocating the
  // pixels.
  SoftwareRaster raster(kWidth, kHeight);
  for (auto _ : state) {
    BuildSprites(sprite, placements, list);
    raster.Clear(Color::Rgb(90, 140, 200));
    raster.Draw(list, textures);
    benchmark::DoNotOptimize(raster.Pixels());
  }
  state.counters["vertices"] = static_cast<double>(list.VertexCount());
}
BENCHMARK(BM_BuildAndRasteriseSprites)->Unit(benchmark::kMillisecond);

const std::vector<std::string>& LabelTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (int i = 0; i < kLabels; ++i) {
      // Label 3 reads "Score 1111"; label 4 has two lines, Cyrillic above Latin, so both scripts
      // and line breaks are exercised.
      t.push_back(i % 2 ? "Score " + std::to_string(1000 + 37 * i)
                        : "Уровень " + std::to_string(i) + "\nLevel " + std::to_string(i));
    }
    return t;
  }();
  return texts;
}

void BuildLabels(TextRenderer& text, DrawList& list) {
  list.Clear();
  const std::vector<std::string>& texts = LabelTexts();
  for (int i = 0; i < kLabels; ++i) {
    TextStyle style;
    // Sizes cycle through 24, 36 and 48 pixels.
    style.pixel_size = 24 + 12 * (i % 3);
    style.layout = {HorizontalAlign::kCenter, VerticalAlign::kMiddle, true};
    // Ten columns by five rows: label 37 sits at (7 * 190, 3 * 210) = (1330, 630). The integer
    // division picks the row, and the grid ends at 1900 x 1040, inside the frame.
    const float x = static_cast<float>(i % 10) * 190.0f, y = static_cast<float>(i / 10) * 210.0f;
    text.Draw(texts[i], style, {{x, y}, {x + 190, y + 200}}, {0, i, 0}, list);
  }
  benchmark::DoNotOptimize(list.Commands().data());
}

void BM_TextLabelsBuild(benchmark::State& state) {
  TextureStore textures;
  TextRenderer text(textures);
  DrawList list;
  BuildLabels(text, list);  // glyphs enter the cache here, not in the timed loop
  for (auto _ : state) BuildLabels(text, list);
  state.counters["glyphs_cached"] = static_cast<double>(text.CachedGlyphCount());
  state.counters["vertices"] = static_cast<double>(list.VertexCount());
}
BENCHMARK(BM_TextLabelsBuild)->Unit(benchmark::kMicrosecond);

void BM_TextLabelsBuildAndRasterise(benchmark::State& state) {
  TextureStore textures;
  TextRenderer text(textures);
  DrawList list;
  SoftwareRaster raster(kWidth, kHeight);
  // An untimed first build here too, which also creates the shared label strings if no earlier
  // benchmark has.
  BuildLabels(text, list);
  for (auto _ : state) {
    BuildLabels(text, list);
    raster.Clear(Color::Rgb(20, 20, 30));
    raster.Draw(list, textures);
    benchmark::DoNotOptimize(raster.Pixels());
  }
}
BENCHMARK(BM_TextLabelsBuildAndRasterise)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
