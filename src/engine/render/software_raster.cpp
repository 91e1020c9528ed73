/*
 * Rasterises triangles into a packed RGBA image on the CPU. Draw checks the indices of each
 * command and passes its triangles to DrawTriangle, which snaps them to fixed point, sets up three
 * edge functions, finds one span of covered pixels per row and shades it. Coverage is decided in
 * integers, so neighbouring triangles agree on their shared edge, while colours and texture
 * coordinates are interpolated in floating point. Pixels keep straight alpha throughout, which is
 * why Downsampled weights colours by alpha and SavePng can write the buffer as it is.
 */
#include "engine/render/software_raster.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little, "pixels are packed as little-endian");

constexpr int kSubpixelBits = 8;
constexpr std::int64_t kSubpixel = std::int64_t{1} << kSubpixelBits;
// Keeps the fixed-point edge products well inside 64 bits for geometry far off screen.
constexpr float kCoordLimit = float(1 << 20);

// Each channel must already be within 0..255, or its high bits would spill into the next one.
constexpr std::uint32_t Pack(int r, int g, int b, int a) {
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
         static_cast<std::uint32_t>(b) << 16 | static_cast<std::uint32_t>(a) << 24;
}

// x / 255 rounded, exact for 0..65535.
constexpr int Div255(int x) {
  // For example, 127 gives 255 * 257 >> 16 = 0 and 128 gives 256 * 257 >> 16 = 1, on either side
  // of one half.
  return ((x + 128) * 257) >> 16;
}

// Source-over with straight alpha, the same sums as SDL's BLENDMODE_BLEND, so both back ends
// agree: rgb = src * a + dst * (1 - a), alpha = a + dst_alpha * (1 - a).
inline std::uint32_t Blend(std::uint32_t dst, int r, int g, int b, int a) {
  // The two weights add up to 255, so each sum is at most 255 * 255 and stays in Div255's range,
  // and the resulting alpha cannot pass 255. White at alpha 128 over black gives 32640 / 255 =
  // 128.
  const int keep = 255 - a;
  const int dr = dst & 0xff, dg = (dst >> 8) & 0xff, db = (dst >> 16) & 0xff, da = dst >> 24;
  return Pack(Div255(r * a + dr * keep), Div255(g * a + dg * keep), Div255(b * a + db * keep),
              a + Div255(da * keep));
}

inline int ToChannel(float v) {
  // Clamping comes before the half is added, so the largest value is 255.5, which truncates to
  // 255.
  return static_cast<int>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

struct FixedPoint {
  std::int64_t x, y;
};

std::int64_t ToSubpixels(float v) {
  // The cast truncates towards zero, so the half takes the sign of the value: 1.25 becomes 320 and
  // -1.25 becomes -320.
  const double scaled = static_cast<double>(std::clamp(v, -kCoordLimit, kCoordLimit)) * kSubpixel;
  return static_cast<std::int64_t>(scaled + (scaled >= 0 ? 0.5 : -0.5));
}

FixedPoint Snap(Vec2 p) {
  return {ToSubpixels(p.x), ToSubpixels(p.y)};
}

// E(p) = (b - a) x (p - a): positive on the inside of a triangle whose area is positive.
struct Edge {
  std::int64_t at_origin;  // value at the first pixel centre of the bounding box
  std::int64_t step_x, step_y;
  std::int64_t bias;  // -1 on edges that are neither top nor left, so shared edges fill once
  double inv_step_x;  // spans are found without an integer division per row

  Edge(FixedPoint a, FixedPoint b, FixedPoint origin) {
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    // For an edge from (0, 0) to (512, 0) and an origin of (128, 128), this is 512 * 128 = 65536:
    // positive, as the pixel lies below a rightward edge.
    at_origin = dx * (origin.y - a.y) - dy * (origin.x - a.x);
    // One pixel is kSubpixel units wide, so a move of a whole pixel changes the value by that many
    // times the edge's slope term.
    step_x = -dy * kSubpixel;
    step_y = dx * kSubpixel;
    // y points down: a top edge runs rightwards, a left edge runs upwards.
    const bool top_left = (dy == 0 && dx > 0) || dy < 0;
    // The values are integers, so adding -1 turns the test >= 0 into > 0. Two triangles with the
    // same winding run along a shared edge in opposite directions, so only one of them takes a
    // centre lying exactly on it.
    bias = top_left ? 0 : -1;
    inv_step_x = step_x != 0 ? 1.0 / static_cast<double>(step_x) : 0.0;
  }

  // Narrows [first, last] to the pixel offsets k of a row where value + step_x * k >= 0. The
  // quotient comes from floating point and is then made exact.
  void ClipSpan(std::int64_t value, std::int64_t& first, std::int64_t& last) const {
    auto inside = [&](std::int64_t k) { return value + step_x * k >= 0; };
    if (step_x == 0) {
      // The value is the same along the whole row, so the row is either untouched or emptied;
      // first is never negative, so last = -1 leaves no pixel.
      if (value < 0) last = -1;
    } else if (step_x > 0) {
      if (value >= 0) return;
      // The value rises, so this edge sets where the span starts. With value -300 and step 256 the
      // quotient rounds up to 2, where the value is 212; at 1 it is still -44.
      std::int64_t k =
          static_cast<std::int64_t>(std::ceil(static_cast<double>(-value) * inv_step_x));
      if (k > last) {
        first = k;
        return;
      }
      while (!inside(k)) ++k;
      while (k > 0 && inside(k - 1)) --k;
      first = std::max(first, k);
    } else {
      // The value falls from here on, so a row that starts outside never comes inside.
      if (value < 0) {
        last = -1;
        return;
      }
      // Here the edge sets where the span ends. With value 600 and step -256 the quotient rounds
      // down to 2, where 88 is left; at 3 it would be -168.
      std::int64_t k =
          static_cast<std::int64_t>(std::floor(static_cast<double>(value) * -inv_step_x));
      // Keeps the limit set by the edges clipped before, since each call may only narrow the span.
      k = std::min(k, last);
      while (k >= first && !inside(k)) --k;
      while (k < last && inside(k + 1)) ++k;
      last = k;
    }
  }
};

// Red, green, blue, alpha, u and v, in that order in each attribute array.
constexpr int kAttributes = 6;
// Compared with the last column offset, which is one less than the pixel count, so boxes up to 48
// pixels wide are scanned step by step.
constexpr std::int64_t kScanWidth = 48;
constexpr std::int64_t kPrefetchRows = 2;

// The four texels around (u, v) and the blend weights between them (clamped at the edges).
struct BilinearTap {
  int i00, i10, i01, i11;  // texel indices
  float ax, ay;
};

BilinearTap Tap(const Texture& t, float u, float v) {
  // Texel centres lie at half units, hence the shift. At width 4, u = 0.5 gives 1.5: texels 1 and
  // 2 in equal parts. At u = 0 both clamp to texel 0, so the weight no longer matters.
  const float fx = u * static_cast<float>(t.width) - 0.5f;
  const float fy = v * static_cast<float>(t.height) - 0.5f;
  const float bx = std::floor(fx), by = std::floor(fy);
  const int x0 = std::clamp(static_cast<int>(bx), 0, t.width - 1);
  const int x1 = std::clamp(static_cast<int>(bx) + 1, 0, t.width - 1);
  const int y0 = std::clamp(static_cast<int>(by), 0, t.height - 1);
  const int y1 = std::clamp(static_cast<int>(by) + 1, 0, t.height - 1);
  return {y0 * t.width + x0, y0 * t.width + x1, y1 * t.width + x0, y1 * t.width + x1, fx - bx, fy - by};
}

// Mixes along x in the upper and lower row, then along y between the two results; the output keeps
// the range of the inputs, 0..255 for texel bytes.
float Blend(const BilinearTap& tap, float v00, float v10, float v01, float v11) {
  const float top = v00 + (v10 - v00) * tap.ax;
  const float bottom = v01 + (v11 - v01) * tap.ax;
  return top + (bottom - top) * tap.ay;
}

float SampleAlpha(const Texture& t, float u, float v) {
  const BilinearTap tap = Tap(t, u, v);
  const std::uint8_t* p = t.pixels.data();
  return Blend(tap, p[tap.i00], p[tap.i10], p[tap.i01], p[tap.i11]);
}

void SampleRgba(const Texture& t, float u, float v, float out[4]) {
  const BilinearTap tap = Tap(t, u, v);
  const std::uint8_t* p = t.pixels.data();
  for (int c = 0; c < 4; ++c) {
    out[c] = Blend(tap, p[4 * tap.i00 + c], p[4 * tap.i10 + c], p[4 * tap.i01 + c], p[4 * tap.i11 + c]);
  }
}

}  // namespace

// A bad size is raised to at least 1 x 1, so the image is never empty. It starts as transparent
// black.
SoftwareRaster::SoftwareRaster(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  if (width < 1 || height < 1) Log::Error("SoftwareRaster: bad size ", width, "x", height);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

void SoftwareRaster::Clear(Color color) {
  Rgba8 c = ToRgba8(color);
  std::fill(pixels_.begin(), pixels_.end(), Pack(c.r, c.g, c.b, c.a));
}

Color SoftwareRaster::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    Log::Warn("SoftwareRaster::PixelAt: (", x, ", ", y, ") is outside the image");
    return {0, 0, 0, 0};
  }
  std::uint32_t p = pixels_[static_cast<std::size_t>(y) * width_ + x];
  return Color::Rgb(p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff, (p >> 24) / 255.0f);
}

void SoftwareRaster::Draw(const DrawList& list, const TextureStore& textures) {
  for (const DrawCommand& command : list.Commands()) {
    const Mesh& mesh = list.MeshOf(command);
    const std::size_t vertex_count = mesh.vertices.size();
    const Texture* texture = nullptr;
    if (command.texture != kNoTexture) {
      texture = textures.Find(command.texture);
      if (texture == nullptr) continue;
    }
    const std::uint32_t* index = mesh.indices.data() + command.first_index;
    // Leaves out an incomplete last triangle: a count of 7 draws two triangles.
    const std::uint32_t* end = index + command.index_count - command.index_count % 3;
    for (; index != end; index += 3) {
      if (index[0] >= vertex_count || index[1] >= vertex_count || index[2] >= vertex_count) {
        Log::Error("SoftwareRaster: vertex index out of range; command skipped");
        // Ends this command only. Triangles it has already drawn stay, and the next command goes
        // on as usual.
        break;
      }
      DrawTriangle(mesh.vertices[index[0]], mesh.vertices[index[1]], mesh.vertices[index[2]],
                   texture);
    }
  }
}

void SoftwareRaster::DrawTriangle(const Vertex& v0, const Vertex& v1_in, const Vertex& v2_in,
                                  const Texture* texture) {
  for (const Vertex* v : {&v0, &v1_in, &v2_in}) {
    // NaN and infinity have no place on the fixed-point grid, so the whole triangle is dropped
    // before snapping.
    if (!std::isfinite(v->position.x) || !std::isfinite(v->position.y)) return;
  }
  FixedPoint p0 = Snap(v0.position), p1 = Snap(v1_in.position), p2 = Snap(v2_in.position);
  const Vertex* v1 = &v1_in;
  const Vertex* v2 = &v2_in;
  // Twice the signed area in subpixel units, taken after snapping so that it matches the edge
  // functions. Zero is rejected because the weights are divided by it.
  std::int64_t area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
  if (area == 0) return;
  if (area < 0) {  // mirrored geometry arrives with the other winding
    // Points and vertices are swapped together, so each corner keeps its own colour and uv.
    std::swap(p1, p2);
    std::swap(v1, v2);
    area = -area;
  }

  // Pixels whose centres can be covered.
  auto first_pixel = [](std::int64_t lo) {
    // The first pixel whose centre is at or after lo: for lo = 300 that is pixel 1, centred at
    // 384. The shift rounds down for negative values too, so shapes left of or above the image
    // work alike.
    return (lo - kSubpixel / 2 + kSubpixel - 1) >> kSubpixelBits;
  };
  auto last_pixel = [](std::int64_t hi) { return (hi - kSubpixel / 2) >> kSubpixelBits; };
  const std::int64_t min_x = std::max<std::int64_t>(first_pixel(std::min({p0.x, p1.x, p2.x})), 0);
  const std::int64_t min_y = std::max<std::int64_t>(first_pixel(std::min({p0.y, p1.y, p2.y})), 0);
  const std::int64_t max_x =
      std::min<std::int64_t>(last_pixel(std::max({p0.x, p1.x, p2.x})), width_ - 1);
  const std::int64_t max_y =
      std::min<std::int64_t>(last_pixel(std::max({p0.y, p1.y, p2.y})), height_ - 1);
  if (min_x > max_x || min_y > max_y) return;

  const FixedPoint origin{min_x * kSubpixel + kSubpixel / 2, min_y * kSubpixel + kSubpixel / 2};
  // Each edge lies opposite one corner, and its value divided by the area is that corner's weight:
  // e12 for v0, e20 for v1, e01 for v2.
  Edge e12(p1, p2, origin), e20(p2, p0, origin), e01(p0, p1, origin);

  // Attributes as planes over the barycentric weights of v1 (e20) and v2 (e01).
  const float a0[kAttributes] = {float(v0.color.r), float(v0.color.g), float(v0.color.b),
                                 float(v0.color.a), v0.uv.x,           v0.uv.y};
  const float a1[kAttributes] = {float(v1->color.r), float(v1->color.g), float(v1->color.b),
                                 float(v1->color.a), v1->uv.x,           v1->uv.y};
  const float a2[kAttributes] = {float(v2->color.r), float(v2->color.g), float(v2->color.b),
                                 float(v2->color.a), v2->uv.x,           v2->uv.y};
  // One colour and no texture need no interpolation, so such spans are filled or blended directly.
  const bool flat = v0.color == v1->color && v0.color == v2->color && texture == nullptr;
  if (flat && v0.color.a == 0) return;
  const std::uint32_t flat_packed = Pack(v0.color.r, v0.color.g, v0.color.b, 255);
  const double inv_area = 1.0 / static_cast<double>(area);
  float d_dx[kAttributes] = {};
  for (int i = 0; i < kAttributes && !flat; ++i) {
    // One pixel to the right changes the weights of v1 and v2 by their edge's step over the area,
    // and each attribute follows in proportion.
    d_dx[i] = static_cast<float>(((a1[i] - a0[i]) * static_cast<double>(e20.step_x) +
                                  (a2[i] - a0[i]) * static_cast<double>(e01.step_x)) *
                                 inv_area);
  }

  const std::int64_t columns = max_x - min_x;
  for (std::int64_t row = 0; row <= max_y - min_y; ++row) {
    // Computed from the row number and not carried over, so rows left early by a continue cannot
    // upset later ones.
    const std::int64_t w0 = e12.at_origin + e12.step_y * row;
    const std::int64_t w1 = e20.at_origin + e20.step_y * row;
    const std::int64_t w2 = e01.at_origin + e01.step_y * row;
    std::int64_t first = 0, last = columns;
    if (columns < kScanWidth) {
      // Narrow rows: stepping the edge values beats solving for the span's ends.
      std::int64_t a = w0 + e12.bias, b = w1 + e20.bias, c = w2 + e01.bias;
      // The OR of the three is negative as soon as one of them is, so a single test covers all
      // edges.
      while (first <= columns && (a | b | c) < 0) {
        a += e12.step_x, b += e20.step_x, c += e01.step_x, ++first;
      }
      if (first > columns) continue;
      last = first;
      // A triangle is convex, so its pixels in a row form one run and the first miss ends it.
      while (last < columns && ((a + e12.step_x) | (b + e20.step_x) | (c + e01.step_x)) >= 0) {
        a += e12.step_x, b += e20.step_x, c += e01.step_x, ++last;
      }
    } else {
      e12.ClipSpan(w0 + e12.bias, first, last);
      e20.ClipSpan(w1 + e20.bias, first, last);
      e01.ClipSpan(w2 + e01.bias, first, last);
    }
    if (first > last) continue;

    std::uint32_t* out = pixels_.data() + (min_y + row) * width_ + min_x;
    // Rows are a framebuffer stride apart, each a likely cache miss: ask for one ahead early.
    if (min_y + row + kPrefetchRows <= max_y) {
      __builtin_prefetch(out + kPrefetchRows * width_ + first, 1);
    }
    if (flat) {
      if (v0.color.a == 255) {
        std::fill(out + first, out + last + 1, flat_packed);
      } else {
        for (std::int64_t k = first; k <= last; ++k) {
          out[k] = Blend(out[k], v0.color.r, v0.color.g, v0.color.b, v0.color.a);
        }
      }
      continue;
    }

    // The bias is left out here: it only decides coverage and would shift the weights. The weight
    // of v0 is what remains, 1 - beta - gamma.
    const double beta = static_cast<double>(w1 + e20.step_x * first) * inv_area;
    const double gamma = static_cast<double>(w2 + e01.step_x * first) * inv_area;
    float attr[kAttributes];
    for (int i = 0; i < kAttributes; ++i) {
      // Worked out afresh at each span's start, so the rounding from adding d_dx does not build up
      // from row to row.
      attr[i] = static_cast<float>(a0[i] + (a1[i] - a0[i]) * beta + (a2[i] - a0[i]) * gamma);
    }
    for (std::int64_t k = first; k <= last; ++k) {
      float r = attr[0], g = attr[1], b = attr[2], a = attr[3];
      if (texture != nullptr) {
        if (texture->format == TextureFormat::kAlpha8) {
          // The texel holds coverage only, so the colour comes from the vertices alone.
          a *= SampleAlpha(*texture, attr[4], attr[5]) * (1.0f / 255.0f);
        } else {
          float texel[4];
          SampleRgba(*texture, attr[4], attr[5], texel);
          constexpr float kUnit = 1.0f / 255.0f;
          r *= texel[0] * kUnit;
          g *= texel[1] * kUnit;
          b *= texel[2] * kUnit;
          a *= texel[3] * kUnit;
        }
      }
      // Full alpha overwrites without reading the target, and alpha that rounds to 0 leaves the
      // pixel as it was.
      const int alpha = ToChannel(a);
      if (alpha == 255) {
        out[k] = Pack(ToChannel(r), ToChannel(g), ToChannel(b), 255);
      } else if (alpha > 0) {
        out[k] = Blend(out[k], ToChannel(r), ToChannel(g), ToChannel(b), alpha);
      }
      for (int i = 0; i < kAttributes; ++i) attr[i] += d_dx[i];
    }
  }
}

SoftwareRaster SoftwareRaster::Downsampled(int factor) const {
  if (factor < 1 || width_ % factor != 0 || height_ % factor != 0) {
    Log::Error("SoftwareRaster::Downsampled: ", width_, "x", height_, " does not divide by ", factor);
    // A factor that does not fit gives back an unchanged copy, so the caller may receive the full
    // size.
    return *this;
  }
  SoftwareRaster out(width_ / factor, height_ / factor);
  for (int y = 0; y < out.height_; ++y) {
    for (int x = 0; x < out.width_; ++x) {
      // Colours weighted by alpha, so transparent pixels add no black fringe.
      std::int64_t r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const std::uint32_t p = pixels_[static_cast<std::size_t>(y * factor + dy) * width_ + x * factor + dx];
          const int pa = static_cast<int>(p >> 24);
          r += (p & 0xff) * pa;
          g += ((p >> 8) & 0xff) * pa;
          b += ((p >> 16) & 0xff) * pa;
          a += pa;
        }
      }
      const int n = factor * factor;
      // With factor 2, one opaque red pixel and three clear ones give red 65025 / 255 = 255 and
      // alpha (255 + 2) / 4 = 64: full red at a quarter of the opacity. A wholly clear block has
      // no weight to divide by and becomes 0.
      out.pixels_[static_cast<std::size_t>(y) * out.width_ + x] =
          a == 0 ? 0 : Pack(static_cast<int>(r / a), static_cast<int>(g / a), static_cast<int>(b / a),
                            static_cast<int>((a + n / 2) / n));
    }
  }
  return out;
}

bool SoftwareRaster::SavePng(const std::string& path) const {
  // The surface borrows the pixels without copying them, so freeing it leaves pixels_ intact.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), width_,
                                         height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::Error("SoftwareRaster::SavePng: ", SDL_GetError());
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Log::Error("SoftwareRaster::SavePng: cannot write ", path, ": ", IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
