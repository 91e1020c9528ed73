#pragma once
// CPU-side textures by id, shared by the software rasteriser and the SDL back end (which uploads
// a texture when it first sees it and again whenever its version moves on).
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

enum class TextureFormat {
  kRgba8,   // 4 bytes a texel, R G B A in memory
  kAlpha8,  // 1 byte a texel: coverage, coloured by the vertex colour (glyphs)
};

struct Texture {
  int width = 0, height = 0;
  TextureFormat format = TextureFormat::kRgba8;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, tightly packed
  std::uint32_t version = 0;

  int BytesPerTexel() const { return format == TextureFormat::kRgba8 ? 4 : 1; }
};

class TextureStore {
 public:
  // `pixels` may be empty for a cleared texture; otherwise it must hold width*height texels.
  TextureId Create(int width, int height, TextureFormat format,
                   std::vector<std::uint8_t> pixels = {});
  void Remove(TextureId id);
  // Null (and logged) for an unknown id.
  const Texture* Find(TextureId id) const;
  // For writing texels in place; call Touch afterwards so back ends re-upload.
  Texture* FindMutable(TextureId id);
  void Touch(TextureId id);

 private:
  std::unordered_map<TextureId, Texture> textures_;
  TextureId next_id_ = 1;
};

}  // namespace engine
