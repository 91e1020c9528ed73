/*
 * Turns a draw list into SDL geometry calls. Draw walks the commands in order, asks Resolve for
 * the SDL copy of each texture, and gathers indices in batch_ until the texture or the mesh
 * changes, when Flush hands them to SDL. The copies stay in uploaded_ from one Draw to the next
 * and are destroyed with the back end, so the renderer must still exist at that point.
 */
#include "engine/render/sdl_backend.hpp"

#include <SDL.h>

#include <cstddef>

#include "engine/core/log.hpp"

namespace engine {

namespace {
static_assert(sizeof(Rgba8) == sizeof(SDL_Color) && offsetof(SDL_Color, a) == 3,
              "vertex colours are handed to SDL as they are");
}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer, const TextureStore& textures)
    : renderer_(renderer), textures_(textures) {
  if (renderer_ == nullptr) Log::Error("SdlBackend: no renderer; nothing will be drawn");
}

SdlBackend::~SdlBackend() {
  for (auto& [id, uploaded] : uploaded_) SDL_DestroyTexture(uploaded.texture);
}

void SdlBackend::Clear(Color color) {
  if (renderer_ == nullptr) return;
  Rgba8 c = ToRgba8(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

// Returns null for a texture that cannot be drawn. An id that has left the store loses its SDL
// copy here, when a command next names it.
SDL_Texture* SdlBackend::Resolve(TextureId id) {
  const Texture* source = textures_.Find(id);
  if (source == nullptr) {
    if (auto stale = uploaded_.find(id); stale != uploaded_.end()) {
      SDL_DestroyTexture(stale->second.texture);
      uploaded_.erase(stale);
    }
    return nullptr;
  }
  Uploaded& uploaded = uploaded_[id];
  if (uploaded.texture != nullptr && uploaded.version == source->version) return uploaded.texture;

  int width = 0, height = 0;
  if (uploaded.texture != nullptr) {
    // An SDL texture keeps the size it was created with, so new dimensions need a new texture,
    // while a change of pixels alone reuses the old one.
    SDL_QueryTexture(uploaded.texture, nullptr, nullptr, &width, &height);
    if (width != source->width || height != source->height) {
      SDL_DestroyTexture(uploaded.texture);
      uploaded.texture = nullptr;
    }
  }
  if (uploaded.texture == nullptr) {
    uploaded.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, source->width, source->height);
    if (uploaded.texture == nullptr) {
      Log::Error("SdlBackend: cannot create texture ", id, ": ", SDL_GetError());
      // Leaves no entry without a texture behind; the next request tries to create it again.
      uploaded_.erase(id);
      return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded.texture, SDL_BLENDMODE_BLEND);
  }
  const std::uint8_t* rgba = source->pixels.data();
  if (source->format == TextureFormat::kAlpha8) {
    // SDL renderers have no alpha-only format: white texels carrying the coverage, so the vertex
    // colour tints them.
    staging_.resize(source->pixels.size() * 4);
    for (std::size_t i = 0; i < source->pixels.size(); ++i) {
      staging_[4 * i] = staging_[4 * i + 1] = staging_[4 * i + 2] = 255;
      staging_[4 * i + 3] = source->pixels[i];
    }
    rgba = staging_.data();
  }
  if (SDL_UpdateTexture(uploaded.texture, nullptr, rgba, source->width * 4) != 0) {
    Log::Error("SdlBackend: cannot upload texture ", id, ": ", SDL_GetError());
  }
  uploaded.version = source->version;
  return uploaded.texture;
}

void SdlBackend::Flush(const Mesh& mesh, SDL_Texture* texture) {
  // Also covers the first switch in a Draw, when nothing has been gathered yet.
  if (batch_.empty()) return;
  const Vertex* v = mesh.vertices.data();
  const int stride = static_cast<int>(sizeof(Vertex));
  // Position, colour and uv step through the same interleaved vertices by one stride. Indices
  // count from the mesh's first vertex, so a batch can hold only one mesh.
  if (SDL_RenderGeometryRaw(renderer_, texture, &v->position.x, stride,
                            reinterpret_cast<const SDL_Color*>(&v->color), stride, &v->uv.x, stride,
                            static_cast<int>(mesh.vertices.size()), batch_.data(),
                            static_cast<int>(batch_.size()), sizeof(std::uint32_t)) != 0) {
    Log::Error("SdlBackend: SDL_RenderGeometryRaw failed: ", SDL_GetError());
  }
  ++last_batches_;
  batch_.clear();
}

void SdlBackend::Draw(const DrawList& list) {
  last_batches_ = 0;
  if (renderer_ == nullptr) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_Texture* current = nullptr;
  const Mesh* current_mesh = &list.mesh();
  for (const DrawCommand& command : list.Commands()) {
    SDL_Texture* texture = nullptr;
    if (command.texture != kNoTexture) {
      texture = Resolve(command.texture);
      if (texture == nullptr) continue;
    }
    const Mesh& mesh = list.MeshOf(command);
    // The flush must come before the switch, since the gathered indices belong to the old texture
    // and mesh. Commands textured A, A, B, A on one mesh make three calls.
    if (texture != current || &mesh != current_mesh) {
      Flush(*current_mesh, current);
      current = texture;
      current_mesh = &mesh;
    }
    batch_.insert(batch_.end(), mesh.indices.begin() + command.first_index,
                  mesh.indices.begin() + command.first_index + command.index_count);
  }
  Flush(*current_mesh, current);
}

}  // namespace engine
