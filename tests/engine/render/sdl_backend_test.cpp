#include "engine/render/sdl_backend.hpp"

#include <SDL.h>

#include "engine/render/text_renderer.hpp"
#include "render_test_support.hpp"

namespace engine {
namespace {

// SDL's own software renderer on a plain surface: the SDL back end's calls run without a window,
// and its pixels can be held against the headless rasteriser's.
class SdlBackendOnSurface : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  Color SurfacePixel(int x, int y) const {
    const auto* p =
        static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + 4 * x;
    return Color::Rgb(p[0], p[1], p[2], p[3] / 255.0f);
  }

  static constexpr int kWidth = 120, kHeight = 60;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SdlBackendOnSurface, DrawsWhatTheRasteriserDraws) {
  RasterScene scene(kWidth, kHeight);
  scene.AddRect({{10, 10}, {50, 50}}, kRed);
  scene.AddRect({{30, 20}, {70, 40}}, Color{0, 0, 1, 0.5f}, {0, 1, 0});
  TextRenderer text(scene.textures);
  TextStyle style;
  style.pixel_size = 30;
  text.Draw("H", style, {{80, 10}, {120, 60}}, {0, 2, 0}, scene.list);
  scene.Render();

  SdlBackend backend(renderer_, scene.textures);
  backend.Clear(kBlack);
  backend.Draw(scene.list);
  SDL_RenderPresent(renderer_);
  EXPECT_EQ(backend.LastBatchCount(), 2u);  // the two plain quads share one call

  for (Vec2 p : {Vec2{15, 15}, Vec2{40, 30}, Vec2{60, 30}, Vec2{5, 5}, Vec2{100, 5}}) {
    EXPECT_PRED3(NearWithin, SurfacePixel(int(p.x), int(p.y)), scene.At(int(p.x), int(p.y)), 3)
        << "at " << p.x << ", " << p.y;
  }
  // The glyph's inked pixels show on both, in the same places give or take edge texels.
  int raster_ink = 0, sdl_ink = 0, both = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 80; x < kWidth; ++x) {
      const bool r = scene.At(x, y).r > 0.5f, s = SurfacePixel(x, y).r > 0.5f;
      raster_ink += r, sdl_ink += s, both += r && s;
    }
  }
  EXPECT_GT(raster_ink, 50);
  EXPECT_GT(both, raster_ink * 8 / 10);
  EXPECT_GT(both, sdl_ink * 8 / 10);
}

}  // namespace
}  // namespace engine
