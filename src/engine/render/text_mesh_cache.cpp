/*
 * Keeps one text's triangles in a private draw list and replays them into the caller's list. A
 * call whose inputs differ from the remembered ones lays the text out again and records the new
 * inputs. Every call, hit or miss, then appends the kept vertices and resubmits the kept commands.
 */
#include "engine/render/text_mesh_cache.hpp"

namespace engine {

bool TextMeshCache::Holds(const TextRenderer& renderer, std::string_view utf8, const TextStyle& style,
                          const Rect& rect, const TextEffect& effect) const {
  return renderer_ == &renderer && glyphs_ == renderer.CachedGlyphCount() && text_ == utf8 &&
         style_ == style && rect_.min == rect.min && rect_.max == rect.max && effect_ == effect;
}

void TextMeshCache::Draw(TextRenderer& renderer, std::string_view utf8, const TextStyle& style, const Rect& rect,
                         const TextEffect& effect, const DrawKey& key, DrawList& list) {
  // The key takes no part in the test: it is applied afresh at each submit below, so changing it
  // alone costs no new layout.
  if (!Holds(renderer, utf8, style, rect, effect)) {
    kept_.Clear();
    DrawTextWithEffect(renderer, utf8, style, rect, effect, key, kept_);
    renderer_ = &renderer;
    glyphs_ = renderer.CachedGlyphCount();  // after drawing: its own glyphs are in now
    text_ = utf8;
    style_ = style;
    rect_ = rect;
    effect_ = effect;
  }
  Mesh& mesh = list.mesh();
  const Mesh& kept = kept_.mesh();
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), kept.vertices.begin(), kept.vertices.end());
  // One key for every command here, so the kept list's order is the order they were submitted.
  for (const DrawCommand& command : kept_.Commands()) {
    const std::uint32_t mark = list.Mark();
    mesh.indices.resize(mark + command.index_count);
    const std::uint32_t* from = kept.indices.data() + command.first_index;
    std::uint32_t* to = mesh.indices.data() + mark;
    // Kept indices count from zero: with 100 vertices already in the frame's mesh, kept index 3
    // becomes 103.
    for (std::uint32_t i = 0; i < command.index_count; ++i) to[i] = base + from[i];
    list.Submit(key, mark, command.texture);
  }
}

}  // namespace engine
