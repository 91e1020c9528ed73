/*
 * Owns the textures in a map and hands out ids for them. Create checks the size and pixel count
 * before it uses up an id, and lookups go through Find, so a missing id is logged in one place.
 */
#include "engine/render/texture_store.hpp"

#include "engine/core/log.hpp"

namespace engine {

TextureId TextureStore::Create(int width, int height, TextureFormat format,
                               std::vector<std::uint8_t> pixels) {
  if (width <= 0 || height <= 0) {
    Log::Error("TextureStore::Create: bad size ", width, "x", height);
    return kNoTexture;
  }
  Texture texture{width, height, format, std::move(pixels), 1};
  // Each factor is widened before multiplying, so large sizes do not overflow int.
  const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                               static_cast<std::size_t>(texture.BytesPerTexel());
  if (texture.pixels.empty()) {
    texture.pixels.assign(expected, 0);
  } else if (texture.pixels.size() != expected) {
    Log::Error("TextureStore::Create: ", texture.pixels.size(), " bytes given, ", expected,
               " expected");
    return kNoTexture;
  }
  // Ids count up from 1, which leaves kNoTexture unused, and Remove does not give an id back for
  // reuse.
  TextureId id = next_id_++;
  textures_.emplace(id, std::move(texture));
  return id;
}

void TextureStore::Remove(TextureId id) {
  textures_.erase(id);
}

const Texture* TextureStore::Find(TextureId id) const {
  auto it = textures_.find(id);
  if (it == textures_.end()) {
    Log::Warn("TextureStore: no texture ", id);
    return nullptr;
  }
  // The pointer stays valid while other textures are added, as unordered_map does not move its
  // elements, but dies when this id is removed.
  return &it->second;
}

Texture* TextureStore::FindMutable(TextureId id) {
  return const_cast<Texture*>(static_cast<const TextureStore*>(this)->Find(id));
}

void TextureStore::Touch(TextureId id) {
  if (Texture* texture = FindMutable(id)) ++texture->version;
}

}  // namespace engine
