/*
 * Rasterises glyphs on first request and packs their coverage into one alpha texture. Get looks in
 * the cache and calls Render on a miss; Render crops the glyph to its ink, asks Reserve for room
 * and copies the coverage in. Reserve fills rows, called shelves, from left to right and doubles
 * the atlas height when a new block does not fit below.
 */
#include "engine/render/glyph_atlas.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine {

namespace {
constexpr int kAtlasWidth = 512;
constexpr int kInitialHeight = 256;
constexpr int kMaxHeight = 4096;
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding into the neighbour
constexpr char32_t kFallback = U'?';
}  // namespace

GlyphAtlas::GlyphAtlas(TTF_Font* font, TextureStore& textures)
    : font_(font),
      textures_(textures),
      texture_(textures.Create(kAtlasWidth, kInitialHeight, TextureFormat::kAlpha8)) {}

GlyphAtlas::~GlyphAtlas() {
  textures_.Remove(texture_);
  TTF_CloseFont(font_);
}

Vec2 GlyphAtlas::Size() const {
  const Texture* t = textures_.Find(texture_);
  return t ? Vec2{float(t->width), float(t->height)} : Vec2{};
}

// The left character fills the key's upper 32 bits, so the order counts: 'A' then 'V' gives
// 0x4100000056, a different entry from 'V' then 'A'.
float GlyphAtlas::Kerning(char32_t left, char32_t right) {
  const std::uint64_t pair = (std::uint64_t{left} << 32) | right;
  auto it = kerning_.find(pair);
  if (it == kerning_.end()) {
    it = kerning_.emplace(pair, static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, left, right))).first;
  }
  return it->second;
}

float GlyphAtlas::LineHeight() {
  return static_cast<float>(TTF_FontLineSkip(font_));
}

// The reference outlives later insertions, because unordered_map does not move its elements.
// Failed and blank glyphs are cached too, so they are not rendered again. Render may itself insert
// the fallback, which is why the iterator is taken afresh from emplace.
const Glyph& GlyphAtlas::Get(char32_t c) {
  auto it = glyphs_.find(c);
  if (it == glyphs_.end()) it = glyphs_.emplace(c, Render(c)).first;
  return it->second;
}

// A first block of 10 x 12 lands at (0, 0) and moves shelf_x_ to 11 and shelf_height_ to 13,
// padding included. Once a block no longer fits the row's width, the next row starts at y = 13, or
// lower if a taller block joined the first.
bool GlyphAtlas::Reserve(int w, int h, int& x, int& y) {
  Texture* atlas = textures_.FindMutable(texture_);
  if (atlas == nullptr || w + kPadding > atlas->width) return false;
  if (shelf_x_ + w + kPadding > atlas->width) {
    shelf_y_ += shelf_height_;
    shelf_x_ = 0;
    shelf_height_ = 0;
  }
  while (shelf_y_ + h + kPadding > atlas->height) {
    if (atlas->height >= kMaxHeight) return false;
    // Rows keep their place when the atlas grows, so cached texel rects stay valid.
    atlas->height *= 2;
    // The fixed width keeps old texels at their index, and new rows start transparent. Size()
    // changes here, so texture coordinates normalised by an earlier height no longer match.
    atlas->pixels.resize(static_cast<std::size_t>(atlas->width) * atlas->height, 0);
  }
  x = shelf_x_;
  y = shelf_y_;
  shelf_x_ += w + kPadding;
  shelf_height_ = std::max(shelf_height_, h + kPadding);
  return true;
}

Glyph GlyphAtlas::Render(char32_t c) {
  if (!TTF_GlyphIsProvided32(font_, c)) {
    // The result is a copy of the fallback's glyph, sharing its texels. If the fallback itself is
    // missing, control goes on below instead of recursing without end.
    if (c != kFallback) return Get(kFallback);
  }
  Glyph glyph;
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, c, &min_x, &max_x, &min_y, &max_y, &advance) != 0) {
    Log::Warn("GlyphAtlas: no metrics for U+", std::hex, static_cast<unsigned>(c));
    return glyph;
  }
  glyph.advance = static_cast<float>(advance);

  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, c, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return glyph;  // blank glyphs such as spaces
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) {
    Log::Warn("GlyphAtlas: cannot convert glyph surface: ", SDL_GetError());
    return glyph;
  }
  // Crop to the inked texels; the surface's left edge is the pen moved back by any negative
  // left bearing, its top edge the top of the line.
  auto alpha = [rgba](int x, int y) {
    return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + 4 * x + 3];
  };
  // Starts as an empty box: if no texel has ink, right stays below left and the glyph keeps its
  // advance without taking atlas room.
  int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      if (alpha(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  int x = 0, y = 0;
  if (right >= left && Reserve(right - left + 1, bottom - top + 1, x, y)) {
    Texture* atlas = textures_.FindMutable(texture_);
    for (int row = top; row <= bottom; ++row) {
      for (int col = left; col <= right; ++col) {
        atlas->pixels[static_cast<std::size_t>(y + row - top) * atlas->width + x + col - left] =
            alpha(col, row);
      }
    }
    textures_.Touch(texture_);
    glyph.has_pixels = true;
    glyph.texels = {{float(x), float(y)},
                    {float(x + right - left + 1), float(y + bottom - top + 1)}};
    // With min_x = -2 and ink from column 0, the offset is -2; with min_x = 3 and ink from column
    // 3, it is 3, as a positive bearing is already in the surface.
    glyph.offset = {float(std::min(min_x, 0) + left), float(top)};
  } else if (right >= left && !reported_full_) {
    Log::Warn("GlyphAtlas: atlas is full; further glyphs are not drawn");
    // The glyph is still returned with its advance, so the text keeps its spacing.
    reported_full_ = true;
  }
  SDL_FreeSurface(rgba);
  return glyph;
}

}  // namespace engine
