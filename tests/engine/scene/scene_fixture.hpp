#pragma once
// A tiny scene for drawing tests: a camera at the origin (half-height 15, so 36 pixels a unit)
// over a 1920 x 1080 screen, stepped in fixed 1/60 s frames and rasterised on demand.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_test_support.hpp"
#include "engine/render/software_raster.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/render_system.hpp"
#include "support/frame_time.hpp"

namespace engine::fixtures {

inline constexpr int kScreenWidth = 1920;
inline constexpr int kScreenHeight = 1080;

class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() : raster_(kScreenWidth, kScreenHeight) {
    Random::Seed(1234);
    world.System<RenderSystem>().SetScreenSize({kScreenWidth, kScreenHeight});
    camera = &world.CreateObject("Main Camera").AddComponent<Camera>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Tick(kFrame);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

  // Draws the last frame's list over the camera's background.
  void Rasterise() {
    RenderSystem& render = world.System<RenderSystem>();
    raster_.Clear(render.clearColor());
    raster_.Draw(render.drawList(), render.textures());
  }
  Color Pixel(int x, int y) const { return raster_.PixelAt(x, y); }
  // The rasterised colour where a world point lands.
  Color At(Vec2 world_point) const {
    const Vec2 px = camera->WorldToScreenPoint(world_point);
    return Pixel(static_cast<int>(px.x), static_cast<int>(px.y));
  }
  bool IsBackground(Vec2 world_point) const {
    return NearWithin(At(world_point), camera->backgroundColor, 0);
  }

  // A filled axis-aligned box sprite, centred on its origin.
  static std::shared_ptr<const VectorSprite> Box(Vec2 size, Color color) {
    auto sprite = std::make_shared<VectorSprite>();
    const Vec2 h = size * 0.5f;
    sprite->AddPolygon({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, color);
    return sprite;
  }

  World world;
  Camera* camera = nullptr;

 private:
  SoftwareRaster raster_;
};

}  // namespace engine::fixtures
