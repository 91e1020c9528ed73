/*
 * Gives UI tests a scene they can build in a few calls and a way to measure the picture it makes.
 * Elements go under the first canvas unless a parent is given, and the world owns them, so
 * references into it last no longer than the scene. `Draw` turns the current state into pixels,
 * and `InkOf` reduces those pixels to a count, a centre and bounds.
 */
#pragma once
// A world with one canvas, helpers to hang elements under it and to rasterise the frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.hpp"
#include "engine/render/software_raster.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::fixtures {

inline constexpr Color kBlack{0, 0, 0, 1};

struct UiScene {
  explicit UiScene(Vec2 screen = {1920, 1080}) {
    world.System<RenderSystem>().SetScreenSize(screen);
    canvas = &AddCanvas("Canvas");
  }

  Canvas& AddCanvas(std::string name, int sorting_order = 0) {
    GameObject& object = world.CreateObject(std::move(name));
    Canvas& c = object.AddComponent<Canvas>();
    c.sortingOrder = sorting_order;
    return c;
  }

  // A point-anchored element centred on its anchors, under `parent` (the canvas by default).
  RectTransform& Element(std::string name, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    // Passing the address of a transform is what places the object in the hierarchy. A null
    // `parent` falls back to the first canvas.
    GameObject& object =
        world.CreateObject(std::move(name), &(parent ? *parent : canvas->gameObject()).transform());
    RectTransform& rt = object.AddComponent<RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
  }

  Image& Box(std::string name, Vec2 position, Vec2 size, Color color,
             GameObject* parent = nullptr) {
    Image& image =
        Element(std::move(name), position, size, parent).gameObject().AddComponent<Image>();
    image.color = color;
    return image;
  }

  // Renders the scene as it stands, without ticking the world, so no time passes between two
  // draws. The raster is returned by value and stays valid after later changes to the scene.
  SoftwareRaster Draw() {
    RenderSystem& render = world.System<RenderSystem>();
    render.Render();
    const Vec2 size = render.screenSize();
    SoftwareRaster raster(static_cast<int>(size.x), static_cast<int>(size.y));
    // `IsBackground` relies on this colour: pixels that nothing is drawn on must stay black.
    raster.Clear(kBlack);
    raster.Draw(render.drawList(), render.textures());
    return raster;
  }

  World world;
  Canvas* canvas = nullptr;
};

// Alpha is ignored, and very dark drawing counts as background too, so tests should draw in bright
// colours.
inline bool IsBackground(const Color& c) {
  return c.r < 0.01f && c.g < 0.01f && c.b < 0.01f;
}

// Pixels that are not background, and their centroid.
struct Ink {
  int count = 0;
  Vec2 centroid;
  Rect bounds = Rect::Empty();
};

inline Ink InkOf(const SoftwareRaster& raster) {
  Ink ink;
  Vec2 sum;
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      if (IsBackground(raster.PixelAt(x, y))) continue;
      ++ink.count;
      // Adding the half uses the pixel's centre: pixels 10 and 11 average to 11.0, the middle of
      // the span from 10 to 12. The bounds below use the plain pixel index instead.
      sum += Vec2{x + 0.5f, y + 0.5f};
      ink.bounds.Include({float(x), float(y)});
    }
  }
  // An empty picture would divide by zero. It keeps the default centroid and empty bounds, so
  // check `count` first.
  if (ink.count > 0) ink.centroid = sum / static_cast<float>(ink.count);
  return ink;
}

}  // namespace engine::fixtures
