#pragma once
// Sprites at rest, drawn from meshes kept between frames: one batch per run of renderers that
// share a draw key and follow each other in submission order, so a batch's triangles land where
// its members' own would. A batch is drawn again only when its members change or the view does.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.hpp"

namespace engine {

class Renderer;
class SpriteRenderer;
class VectorSprite;
struct RenderContext;

class RestBatches {
 public:
  RestBatches();
  ~RestBatches();

  // The renderer's key is its kept key; it was drawn this frame on its own.
  void Join(SpriteRenderer& sprite);
  // Drawn on its own from the next frame. Batches it leaves are drawn again before their next use.
  void Leave(Renderer& renderer);
  // Members whose sprite was changed in place since they joined. A member's own fields tell
  // of their changes themselves (Renderer::WatchedChanged).
  void CollectChanged(std::vector<Renderer*>& out);
  void CollectAll(std::vector<Renderer*>& out) const;

  // Draws every changed batch again through the context (every batch when `everything`), and
  // drops emptied ones. Members that do not draw one plain command under their key are put out
  // in `evicted`.
  void Redraw(const RenderContext& context, bool everything, std::vector<Renderer*>& evicted);
  // Adds the batches to the list, cut wherever a renderer drawn into it on its own falls between
  // members of the same key.
  void Submit(DrawList& list) const;
  std::size_t VertexCount() const;

 private:
  struct Member;
  struct Batch;
  struct KeyRun;
  // Held so that its revision can be read however soon its last member lets go of it; watched
  // while held.
  struct HeldSprite {
    std::shared_ptr<const VectorSprite> sprite;
    std::uint64_t revision = 0;  // when last looked at
    std::size_t members = 0;
  };
  KeyRun* RunOf(const DrawKey& key);
  void Split(KeyRun& run, std::size_t index);
  void Drop(const Member& member);

  std::vector<std::unique_ptr<KeyRun>> runs_;
  // The sprites of the members, looked at only when a watched sprite changed.
  std::unordered_map<const VectorSprite*, HeldSprite> sprites_;
  std::uint64_t watched_changes_ = 0;  // VectorSprite::WatchedChanges when last looked
};

}  // namespace engine
