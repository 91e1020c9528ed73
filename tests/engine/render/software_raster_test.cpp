/*
 * Draws small scenes and reads pixels back to pin down how the software rasteriser blends, fills
 * edges, samples textures, clips, saves and shrinks. Vertices and triangles go into the scene's
 * list, Submit turns the indices added since a mark into a command, and Render puts the commands
 * on the raster for the checks to read. Warnings are muted where a test provokes them on purpose.
 */
#include "engine/render/software_raster.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "render_test_support.hpp"

namespace engine {
namespace {

TEST(SoftwareRaster, HalfTransparentQuadBlendsOverTheBackground) {
  RasterScene scene(16, 16);
  scene.raster.Clear(kBlue);
  scene.AddRect({{4, 4}, {12, 12}}, Color{1, 0, 0, 0.5f});
  scene.Render();
  // Half of the red plus half of the blue beneath, while the opaque background keeps the alpha at
  // 1.
  EXPECT_PRED2(Near, scene.At(8, 8), (Color{0.5f, 0, 0.5f, 1}));
  EXPECT_PRED2(Near, scene.At(2, 8), kBlue);
}

// Shared edges are filled exactly once: the diagonal of a quad and the border between two
// quads would show as darker seams if a half-transparent pixel were blended twice.
TEST(SoftwareRaster, SharedEdgesAreFilledOnce) {
  RasterScene scene(40, 40);
  const Color half{1, 1, 1, 0.5f};
  // Edges through pixel centres, where the fill rule decides.
  scene.AddRect({{10.5f, 10.5f}, {20.5f, 20.5f}}, half);
  // Starts at x = 20.5, where the first quad ends, so the centres of pixel column 20 lie exactly
  // on both borders and must go to one quad alone.
  scene.AddRect({{20.5f, 10.5f}, {30.5f, 20.5f}}, half);
  scene.AddRect({{10.5f, 20.5f}, {30.5f, 25.5f}}, half);
  scene.Render();
  // White at half alpha over black gives 0.5; a second blend would give 0.75 and fail.
  const Color once{0.5f, 0.5f, 0.5f, 1};
  int covered = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      Color c = scene.At(x, y);
      if (NearWithin(c, kBlack, 0)) continue;
      ++covered;
      EXPECT_PRED2(Near, c, once) << x << ", " << y;
    }
  }
  // The colour check catches a pixel filled twice, this count one left out: 100 + 100 + 100 = 300.
  EXPECT_EQ(covered, 10 * 10 + 10 * 10 + 20 * 5);
}

TEST(SoftwareRaster, VertexColoursAreInterpolated) {
  RasterScene scene(101, 4);
  Mesh& mesh = scene.list.mesh();
  const Rgba8 red = ToRgba8(kRed), blue = ToRgba8(kBlue);
  mesh.AddVertex({0, 0}, red);
  mesh.AddVertex({101, 0}, blue);
  mesh.AddVertex({101, 4}, blue);
  mesh.AddVertex({0, 4}, red);
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(0, 2, 3);
  scene.list.Submit({}, 0);
  scene.Render();
  // With 101 columns the centre of pixel 50 is at 50.5, exactly half way. Pixel 0 has its centre
  // at 0.5, so its red is 1 - 0.5 / 101, about 0.995.
  EXPECT_PRED2(Near, scene.At(50, 2), (Color{0.5f, 0, 0.5f, 1}));
  EXPECT_GT(scene.At(0, 2).r, 0.98f);
  EXPECT_GT(scene.At(100, 2).b, 0.98f);
}

struct TexturedScene : RasterScene {
  TexturedScene() : RasterScene(20, 20) {}
  void DrawQuad(TextureId texture, Color tint) {
    // Taken before the quad is added, so that the command covers this quad's indices and no
    // earlier ones.
    const std::uint32_t mark = list.Mark();
    list.mesh().AddTexturedQuad({}, {{0, 0}, {20, 20}}, {{0, 0}, {1, 1}}, tint);
    list.Submit({}, mark, texture);
    Render();
  }
};

TEST(SoftwareRaster, RgbaTextureIsSampledAndTinted) {
  TexturedScene scene;
  const TextureId checker =
      scene.textures.Create(2, 2, TextureFormat::kRgba8,
                            {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
  // A texel spans 10 by 10 pixels here, and the samples lie near the quad's corners, away from the
  // borders between texels.
  scene.DrawQuad(checker, kWhite);
  EXPECT_PRED2(Near, scene.At(1, 1), kRed);
  EXPECT_PRED2(Near, scene.At(18, 1), kGreen);
  EXPECT_PRED2(Near, scene.At(1, 18), kBlue);
  EXPECT_PRED2(Near, scene.At(18, 18), kWhite);

  scene.raster.Clear(kBlack);
  scene.DrawQuad(checker, Color{0.5f, 0.5f, 0.5f, 1});
  EXPECT_PRED2(Near, scene.At(18, 18), (Color{0.5f, 0.5f, 0.5f, 1}));
}

// Glyph masks: coverage from the texture, colour from the vertices.
TEST(SoftwareRaster, AlphaMaskTakesTheVertexColour) {
  TexturedScene scene;
  const TextureId mask = scene.textures.Create(2, 1, TextureFormat::kAlpha8, {255, 0});
  const Color yellow{1, 1, 0, 1};
  scene.DrawQuad(mask, yellow);
  EXPECT_PRED2(Near, scene.At(1, 10), yellow);
  EXPECT_PRED2(Near, scene.At(18, 10), kBlack);
}

TEST(SoftwareRaster, BadInputIsSkippedAndLogged) {
  Log::SetQuiet(true);
  RasterScene scene(20, 20);
  const int warnings = Log::WarningCount();
  // A texture that is not in the store.
  const std::uint32_t mark = scene.list.Mark();
  scene.list.mesh().AddTexturedQuad({}, {{0, 0}, {20, 20}}, {{0, 0}, {1, 1}}, kWhite);
  scene.list.Submit({}, mark, 99);
  // Indices past the vertex array.
  const std::uint32_t bad = scene.list.Mark();
  scene.list.mesh().AddTriangle(0, 1, 1000);
  scene.list.Submit({}, bad);
  // Off-screen and NaN geometry.
  scene.list.mesh().AddVertex({-1e9f, -1e9f}, ToRgba8(kRed));
  scene.list.mesh().AddVertex({1e9f, 5}, ToRgba8(kRed));
  scene.list.mesh().AddVertex({NAN, 5}, ToRgba8(kRed));
  const std::uint32_t wild = scene.list.Mark();
  // The textured quad took vertices 0 to 3, so these are the three wild ones just added.
  scene.list.mesh().AddTriangle(4, 5, 6);
  scene.list.Submit({}, wild);
  scene.Render();
  EXPECT_EQ(scene.CountNot(kBlack), 0);
  // Three bad commands but two warnings, so at least one of them is passed over without a word.
  EXPECT_EQ(Log::WarningCount(), warnings + 2);
  EXPECT_EQ(scene.raster.PixelAt(20, 0), (Color{0, 0, 0, 0}));
  Log::SetQuiet(false);
}

TEST(SoftwareRaster, HugeTriangleClipsToTheImage) {
  RasterScene scene(30, 20);
  Mesh& mesh = scene.list.mesh();
  mesh.AddVertex({-5e5f, -5e5f}, ToRgba8(kGreen));
  mesh.AddVertex({5e5f, -5e5f}, ToRgba8(kGreen));
  mesh.AddVertex({0, 5e5f}, ToRgba8(kGreen));
  mesh.AddTriangle(0, 1, 2);
  scene.list.Submit({}, 0);
  scene.Render();
  EXPECT_EQ(scene.CountNot(kGreen), 0);
}

TEST(SoftwareRaster, SavedPngReadsBack) {
  RasterScene scene(64, 32);
  scene.raster.Clear(kBlue);
  scene.AddRect({{40, 8}, {48, 16}}, Color::Rgb(200, 100, 50));
  scene.Render();
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "raster_readback.png");
  ASSERT_TRUE(scene.raster.SavePng(path));

  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loaded surface may have another pixel format; RGBA32 fixes the byte order at red, green,
  // blue, alpha, which texel relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 64);
  EXPECT_EQ(rgba->h, 32);
  auto texel = [rgba](int x, int y) {
    const std::uint8_t* p =
        static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + 4 * x;
    return Color::Rgb(p[0], p[1], p[2], p[3] / 255.0f);
  };
  EXPECT_PRED2(Near, texel(44, 12), Color::Rgb(200, 100, 50));
  EXPECT_PRED2(Near, texel(10, 25), kBlue);
  SDL_FreeSurface(rgba);
  std::filesystem::remove(path);

  Log::SetQuiet(true);
  EXPECT_FALSE(scene.raster.SavePng("/nonexistent-dir/x.png"));
  Log::SetQuiet(false);
}

// Shrinking a picture drawn large: a block half covered by red over transparency becomes red
// at half alpha (no dark fringe from the transparent half), a full block keeps its colour.
TEST(SoftwareRaster, DownsampledAveragesCoverageWithoutDarkeningEdges) {
  RasterScene scene(8, 4);
  scene.raster.Clear({0, 0, 0, 0});
  scene.AddRect({{0, 0}, {6, 4}}, kRed);
  scene.Render();
  const SoftwareRaster small = scene.raster.Downsampled(4);
  ASSERT_EQ(small.Width(), 2);
  ASSERT_EQ(small.Height(), 1);
  // The left block is red in all 16 pixels. In the right one columns 4 and 5 are, 8 of 16, hence
  // alpha 0.5; averaging the colour without weighing it by alpha would give red 0.5 instead of 1.
  EXPECT_PRED2(Near, small.PixelAt(0, 0), kRed);
  EXPECT_PRED2(Near, small.PixelAt(1, 0), (Color{1, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace engine
