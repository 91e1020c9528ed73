#pragma once
// One font at one pixel size: glyph coverage masks packed into an alpha texture on first use.
#include <SDL_ttf.h>

#include <unordered_map>

#include "engine/render/rect.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/texture_store.hpp"

namespace engine {

struct Glyph {
  float advance = 0;
  bool has_pixels = false;
  Rect texels;  // in the atlas, in texels
  Vec2 offset;  // from the pen (top of the line) to the texels' top-left corner
};

class GlyphAtlas : public FontMetrics {
 public:
  // Takes ownership of `font`.
  GlyphAtlas(TTF_Font* font, TextureStore& textures);
  ~GlyphAtlas() override;
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  const Glyph& Get(char32_t c);
  TextureId texture() const { return texture_; }
  // Current atlas size in texels; it grows taller as glyphs are added.
  Vec2 Size() const;
  std::size_t GlyphCount() const { return glyphs_.size(); }

  float Advance(char32_t c) override { return Get(c).advance; }
  float Kerning(char32_t left, char32_t right) override;
  float LineHeight() override;

 private:
  Glyph Render(char32_t c);
  // Finds room for a w x h block; false once the atlas is at its largest and full.
  bool Reserve(int w, int h, int& x, int& y);

  TTF_Font* font_;
  TextureStore& textures_;
  TextureId texture_ = kNoTexture;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, float> kerning_;  // by pair; the font library's look-up is slow
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
  bool reported_full_ = false;
};

}  // namespace engine
