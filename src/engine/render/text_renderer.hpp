#pragma once
// Text as textured quads: UTF-8 in, glyph quads from a per-size atlas out, one draw command per
// label.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/texture_store.hpp"

namespace engine {

class GlyphAtlas;

// The font installed beside the program (<prefix>/share/fletchmoor2/fonts, found from where the
// program is) when there is one, otherwise the system's DejaVu Sans.
std::string DefaultFontPath();

struct TextStyle {
  int pixel_size = 32;
  Color color;
  TextLayoutOptions layout;
  bool operator==(const TextStyle&) const = default;
};

class TextRenderer {
 public:
  explicit TextRenderer(TextureStore& textures, std::string font_path = DefaultFontPath());
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when the font library could not start; then nothing is drawn.
  bool Ready() const { return ready_; }
  const std::string& FontPath() const { return font_path_; }

  // Lays `utf8` out in `rect` (pixels, y down) and submits its glyphs under `key`: in the rect
  // itself, or once at each of `offsets` from it (copies behind a text, in one command).
  void Draw(std::string_view utf8, const TextStyle& style, const Rect& rect, const DrawKey& key,
            DrawList& list, std::span<const Vec2> offsets = {});
  // Size the text takes; wrap_width 0 means no wrapping.
  Vec2 Measure(std::string_view utf8, const TextStyle& style, float wrap_width = 0);

  std::size_t CachedGlyphCount() const;
  std::size_t CachedLayoutCount() const { return layouts_.size(); }

 private:
  // Null, logged once per size, if the font cannot be opened.
  GlyphAtlas* AtlasFor(int pixel_size);
  // The layout of a text in a rect of `size` whose corner is the origin. A label is drawn
  // frame after frame, and its rim and shadow nine times more, with the same layout.
  const TextLayout& LayoutFor(std::string_view utf8, int pixel_size, const TextLayoutOptions& options,
                              Vec2 size, GlyphAtlas& atlas);

  TextureStore& textures_;
  std::string font_path_;
  bool ready_ = false;
  std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
  std::unordered_map<std::string, TextLayout> layouts_;
  std::string key_;  // the look-up's key, kept so a look-up allocates nothing
};

}  // namespace engine
