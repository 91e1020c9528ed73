#pragma once
// Draws a draw list on an SDL renderer with SDL_RenderGeometryRaw. Textures come from the shared
// store and are uploaded on first use and again when their version changes.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/texture_store.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlBackend {
 public:
  // Does not own the renderer; the store must outlive this back end.
  SdlBackend(SDL_Renderer* renderer, const TextureStore& textures);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void Clear(Color color);
  void Draw(const DrawList& list);
  // SDL_RenderGeometryRaw calls in the last Draw: runs of one texture and one mesh are batched.
  std::size_t LastBatchCount() const { return last_batches_; }

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    std::uint32_t version = 0;
  };
  SDL_Texture* Resolve(TextureId id);
  void Flush(const Mesh& mesh, SDL_Texture* texture);

  SDL_Renderer* renderer_;
  const TextureStore& textures_;
  std::unordered_map<TextureId, Uploaded> uploaded_;
  std::vector<std::uint32_t> batch_;
  std::vector<std::uint8_t> staging_;
  std::size_t last_batches_ = 0;
};

}  // namespace engine
