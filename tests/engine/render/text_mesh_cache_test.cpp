/*
 * Checks that text drawn through a TextMeshCache matches text drawn directly, corner by corner,
 * before and after a change to something it depends on. A frame gets a new DrawList while one
 * cache and one renderer live through the whole case; Read flattens the list and ExpectSame
 * compares two such copies. The cache has to be filled before the change, or no kept triangles
 * could go stale.
 */
#include "engine/render/text_mesh_cache.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/texture_store.hpp"

namespace engine {
namespace {

// What a back end would draw: per command its key, texture and the vertices of its triangles.
struct Drawn {
  struct Command {
    int order;
    TextureId texture;
    std::vector<Vertex> corners;
  };
  std::vector<Command> commands;
};

// Exact equality, with no tolerance: kept vertices have to be the very values a new layout gives.
bool Same(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

Drawn Read(const DrawList& list) {
  Drawn drawn;
  for (const DrawCommand& c : list.Commands()) {
    Drawn::Command& out = drawn.commands.emplace_back(Drawn::Command{c.key.order, c.texture, {}});
    const Mesh& mesh = list.MeshOf(c);
    // Following the indices to their vertices hides where a mesh stores them, so a command with a
    // mesh of its own can equal one at an offset in the list's mesh.
    for (std::uint32_t i = c.first_index; i < c.first_index + c.index_count; ++i) {
      out.corners.push_back(mesh.vertices[mesh.indices[i]]);
    }
  }
  return drawn;
}

void ExpectSame(const Drawn& a, const Drawn& b) {
  // The loops below index b by a's sizes, so unequal sizes have to end the function here.
  ASSERT_EQ(a.commands.size(), b.commands.size());
  for (std::size_t c = 0; c < a.commands.size(); ++c) {
    EXPECT_EQ(a.commands[c].order, b.commands[c].order) << c;
    EXPECT_EQ(a.commands[c].texture, b.commands[c].texture) << c;
    ASSERT_EQ(a.commands[c].corners.size(), b.commands[c].corners.size()) << c;
    for (std::size_t i = 0; i < a.commands[c].corners.size(); ++i) {
      ASSERT_TRUE(Same(a.commands[c].corners[i], b.commands[c].corners[i])) << "command " << c << " corner " << i;
    }
  }
}

struct Label {
  std::string text = "Wave 3";
  TextStyle style{24, {1, 1, 1, 1}, {}};
  Rect rect{{0, 0}, {200, 40}};
  TextEffect effect{{0, 0, 0, 0.8f}, 0.08f, {0.05f, 0.05f}};
};

struct Change {
  const char* name;
  std::function<void(Label&, TextRenderer&)> apply;
  bool grows_atlas = false;
};
void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

// Whatever a label's triangles depend on, the kept ones give way: the frame after a change
// draws exactly what drawing afresh draws, in a list that already holds other geometry.
class TextMeshCacheChanges : public testing::TestWithParam<Change> {};

TEST_P(TextMeshCacheChanges, DrawsWhatDrawingAfreshDraws) {
  TextureStore textures;
  TextRenderer renderer(textures);
  ASSERT_TRUE(renderer.Ready());
  TextMeshCache cache;
  Label label;
  const auto frame = [&](bool cached) {
    DrawList list;
    DrawTextWithEffect(renderer, "12", label.style, {{5, 5}, {60, 30}}, {}, {0, 1, 0}, list);
    if (cached) {
      cache.Draw(renderer, label.text, label.style, label.rect, label.effect, {0, 2, 0}, list);
    } else {
      DrawTextWithEffect(renderer, label.text, label.style, label.rect, label.effect, {0, 2, 0}, list);
    }
    return Read(list);
  };
  ExpectSame(frame(true), frame(false));
  // Nothing has changed since the last cached frame, so kept triangles can be reused here.
  const Drawn kept = frame(true);
  ExpectSame(kept, frame(false));
  const auto atlas_height = [&] { return textures.Find(kept.commands.back().texture)->height; };
  const int height_before = atlas_height();
  GetParam().apply(label, renderer);
  // Fails both ways: a case marked as growing the atlas has to do it, and the others must not.
  EXPECT_EQ(atlas_height() != height_before, GetParam().grows_atlas);
  // Held in a variable so that it is drawn before the fresh frame; two calls as arguments run in
  // an unspecified order.
  const Drawn cached = frame(true);
  ExpectSame(cached, frame(false));
  // One command for "12" and two for the label, effect and text; at zero alpha the effect's
  // command goes.
  EXPECT_EQ(cached.commands.size(), label.effect.color.a > 0 ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(
    , TextMeshCacheChanges,
    testing::Values(
        Change{"Nothing", [](Label&, TextRenderer&) {}},
        Change{"Text", [](Label& l, TextRenderer&) { l.text = "Wave 4"; }},
        Change{"Colour", [](Label& l, TextRenderer&) { l.style.color.a = 0.5f; }},
        Change{"Size", [](Label& l, TextRenderer&) { l.style.pixel_size = 30; }},
        Change{"Alignment", [](Label& l, TextRenderer&) { l.style.layout.horizontal = HorizontalAlign::kRight; }},
        Change{"Rect", [](Label& l, TextRenderer&) { l.rect.max.x = 120; }},
        Change{"Effect", [](Label& l, TextRenderer&) { l.effect.color.a = 0; }},
        // New glyphs in the same atlas move every glyph's texture coordinates.
        Change{"AtlasGrows",
               [](Label& l, TextRenderer& r) {
                 std::string utf8;  // Latin Extended and Cyrillic, two bytes each
                 // 0x100 becomes C4 80 and 0x4FF becomes D3 BF; two bytes are enough below 0x800.
                 for (char32_t c = 0x100; c < 0x500; ++c) utf8 += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
                 // Measuring alone brings the glyphs into the atlas, so the label itself stays as
                 // it was.
                 r.Measure(utf8, l.style);
               },
               true}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
