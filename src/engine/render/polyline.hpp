#pragma once
// Thick polylines: strokes of vector sprites, line renderers and trails.
#include <span>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

struct StrokePoint {
  Vec2 position;  // pixels
  float width;    // pixels, full width
  Rgba8 color;
};

// Mitred joins, bevelled where a mitre would spike, flat ends. Widths under one pixel are
// drawn one pixel wide with alpha scaled down, so hairlines fade instead of breaking up.
void StrokePolyline(std::span<const StrokePoint> points, bool closed, Mesh& out);

struct LineStyle {
  float width_start = 0.1f, width_end = 0.1f;  // world units
  Color color_start, color_end;
  bool closed = false;
};

// Points in world units; width and colour run from start to end along the line's length.
void TessellateLine(std::span<const Vec2> points, const Affine2& to_pixels, const LineStyle& style,
                    Mesh& out);

// How many pixels one local unit spans under `m`, averaged over the axes.
float PixelScale(const Affine2& m);

}  // namespace engine
