// The SVG of a sprite: each kind of shape as its SVG element, placed by the transform (y turned
// down here), sized by its scale, in the shape's colour and opacity.
#include "engine/render/svg_image.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(SvgImage, EveryShapeKindIsPlacedSizedAndColoured) {
  VectorSprite sprite;
  sprite.AddPolygon({{0, 0}, {1, 0}, {0, 1}}, Color::Rgb(255, 0, 0))
      .AddCircle({0.5f, 0.5f}, 0.25f, Color::Rgb(0, 128, 255, 0.5f))
      .AddCapsule({0, 0}, {1, 1}, 0.1f, Color::Rgb(0, 0, 0))
      .AddStroke({{0, 1}, {1, 1}}, 0.05f, Color::Rgb(255, 255, 255), true);
  const std::string svg = SvgImage(sprite, {100, 0, 0, -100, 0, 100}, 100, 100);
  EXPECT_NE(svg.find("viewBox=\"0 0 100 100\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<polygon points=\"0,100 100,100 0,0 \" fill=\"#ff0000\"/>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<circle cx=\"50\" cy=\"50\" r=\"25\" fill=\"#0080ff\" fill-opacity=\"0.5"),
            std::string::npos) << svg;
  EXPECT_NE(svg.find("<line x1=\"0\" y1=\"100\" x2=\"100\" y2=\"0\" stroke=\"#000000\" stroke-width=\"20"),
            std::string::npos) << svg;
  EXPECT_NE(svg.find("<polygon points=\"0,0 100,0 \" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"5"),
            std::string::npos) << svg;
  EXPECT_NE(svg.rfind("</svg>"), std::string::npos);
}

}  // namespace
}  // namespace engine
