#include "engine/render/text_renderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/render/glyph_atlas.hpp"
#include "engine/render/utf8.hpp"

namespace engine {

namespace {
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// From the program's folder (<prefix>/bin) to the font an install puts down.
constexpr const char* kInstalledFont = "../share/fletchmoor2/fonts/DejaVuSans.ttf";
// A bound for texts that never repeat (a counter running up); the labels on screen come back
// in the frame after a clear.
constexpr std::size_t kMostLayouts = 1024;

// Every input of a layout, as bytes, so one string keys the cache.
void LayoutKey(std::string_view utf8, int pixel_size, const TextLayoutOptions& options, Vec2 size, std::string& key) {
  struct Head {
    int pixel_size;
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    int wrap;
    float width, height;
  } head{pixel_size, options.horizontal, options.vertical, options.wrap ? 1 : 0, size.x, size.y};
  key.assign(reinterpret_cast<const char*>(&head), sizeof head);
  key.append(utf8);
}
}  // namespace

std::string DefaultFontPath() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return kSystemFont;
  const std::filesystem::path installed = std::filesystem::path(base) / kInstalledFont;
  SDL_free(base);
  std::error_code ec;
  if (!std::filesystem::exists(installed, ec)) return kSystemFont;
  const std::filesystem::path tidy = std::filesystem::weakly_canonical(installed, ec);
  return (ec ? installed : tidy).string();
}

TextRenderer::TextRenderer(TextureStore& textures, std::string font_path)
    : textures_(textures), font_path_(std::move(font_path)) {
  ready_ = TTF_Init() == 0;
  if (!ready_) Log::Error("TextRenderer: TTF_Init failed (", TTF_GetError(), "); no text drawn");
}

TextRenderer::~TextRenderer() {
  atlases_.clear();  // fonts close before the library shuts down
  if (ready_) TTF_Quit();
}

GlyphAtlas* TextRenderer::AtlasFor(int pixel_size) {
  if (!ready_) return nullptr;
  const int size = std::clamp(pixel_size, kMinPixelSize, kMaxPixelSize);
  auto it = atlases_.find(size);
  if (it != atlases_.end()) return it->second.get();
  std::unique_ptr<GlyphAtlas> atlas;
  if (TTF_Font* font = TTF_OpenFont(font_path_.c_str(), size)) {
    atlas = std::make_unique<GlyphAtlas>(font, textures_);
  } else {
    Log::Error("TextRenderer: cannot open ", font_path_, " at size ", size, ": ", TTF_GetError());
  }
  // A failed size is remembered as null so the error is logged once.
  return atlases_.emplace(size, std::move(atlas)).first->second.get();
}

const TextLayout& TextRenderer::LayoutFor(std::string_view utf8, int pixel_size, const TextLayoutOptions& options,
                                          Vec2 size, GlyphAtlas& atlas) {
  LayoutKey(utf8, pixel_size, options, size, key_);
  if (auto it = layouts_.find(key_); it != layouts_.end()) return it->second;
  if (layouts_.size() >= kMostLayouts) layouts_.clear();
  TextLayout layout = LayoutText(DecodeUtf8(utf8), {{0, 0}, size}, options, atlas);
  return layouts_.emplace(key_, std::move(layout)).first->second;
}

void TextRenderer::Draw(std::string_view utf8, const TextStyle& style, const Rect& rect,
                        const DrawKey& key, DrawList& list, std::span<const Vec2> offsets) {
  static constexpr Vec2 kInPlace[1] = {};
  GlyphAtlas* atlas = AtlasFor(style.pixel_size);
  if (atlas == nullptr) return;
  // Layout asks for every glyph's advance, so all of them are in the atlas (at its final size
  // for this label) before any UV is computed.
  const TextLayout& layout = LayoutFor(utf8, style.pixel_size, style.layout, rect.max - rect.min, *atlas);
  const Vec2 atlas_size = atlas->Size();
  const Rgba8 color = ToRgba8(style.color);
  const std::uint32_t mark = list.Mark();
  for (const Vec2 offset : offsets.empty() ? std::span<const Vec2>(kInPlace) : offsets) {
    const Vec2 origin = rect.min + offset;
    for (const PlacedChar& placed : layout.chars) {
      const Glyph& glyph = atlas->Get(placed.c);
      if (!glyph.has_pixels) continue;
      // Whole pixels keep the masks texel-exact, hence crisp.
      const Vec2 pen = origin + placed.pen;
      const Vec2 corner{std::round(pen.x) + glyph.offset.x, std::round(pen.y) + glyph.offset.y};
      const Vec2 extent{glyph.texels.Width(), glyph.texels.Height()};
      const Rect uv{{glyph.texels.min.x / atlas_size.x, glyph.texels.min.y / atlas_size.y},
                    {glyph.texels.max.x / atlas_size.x, glyph.texels.max.y / atlas_size.y}};
      list.mesh().AddTexturedQuad({corner, corner + extent}, uv, color);
    }
  }
  list.Submit(key, mark, atlas->texture());
}

Vec2 TextRenderer::Measure(std::string_view utf8, const TextStyle& style, float wrap_width) {
  GlyphAtlas* atlas = AtlasFor(style.pixel_size);
  if (atlas == nullptr) return {};
  TextLayoutOptions options = style.layout;
  options.wrap = wrap_width > 0;
  return LayoutFor(utf8, style.pixel_size, options, {wrap_width, 0}, *atlas).size;
}

std::size_t TextRenderer::CachedGlyphCount() const {
  std::size_t count = 0;
  for (const auto& [size, atlas] : atlases_) count += atlas ? atlas->GlyphCount() : 0;
  return count;
}

}  // namespace engine
