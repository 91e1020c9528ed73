#include "engine/render/text_effect.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {
// Copies round the rim; eight keep diagonal strokes as thick as straight ones.
constexpr int kRimCopies = 8;
}  // namespace

void DrawTextWithEffect(TextRenderer& renderer, std::string_view utf8, const TextStyle& style, const Rect& rect,
                        const TextEffect& effect, const DrawKey& key, DrawList& list) {
  if (effect.color.a > 0 && style.color.a > 0) {
    TextStyle behind = style;
    behind.color = effect.color;
    behind.color.a = effect.color.a * style.color.a;
    const float size = static_cast<float>(style.pixel_size);
    const Vec2 shadow = effect.shadow * size;
    // The copies share the text's layout and one draw command.
    std::array<Vec2, kRimCopies + 1> offsets;
    std::size_t copies = 0;
    if (effect.rim > 0) {
      // At least a pixel, or small texts would lose their rim to rounding.
      const float rim = std::max(1.0f, effect.rim * size);
      for (int i = 0; i < kRimCopies; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRimCopies;
        offsets[copies++] = shadow + Vec2{std::cos(angle), std::sin(angle)} * rim;
      }
    }
    offsets[copies++] = shadow;
    renderer.Draw(utf8, behind, rect, key, list, {offsets.data(), copies});
  }
  renderer.Draw(utf8, style, rect, key, list);
}

}  // namespace engine
