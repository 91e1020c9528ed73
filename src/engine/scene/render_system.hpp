#pragma once
// Builds the frame's draw list: the world through the main camera, then the screen passes.
// Back ends (SDL window, software raster for screenshots) draw the list it leaves.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world_system.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/render/texture_store.hpp"

namespace engine {

class World;
class Renderer;
class RestBatches;
class ScreenPass;
struct RenderContext;

struct RenderStats {
  size_t frames = 0;  // frames whose list was built
  size_t draw_commands = 0;  // of the last frame
  size_t vertices = 0;
  double last_build_seconds = 0;  // time spent building the last frame's list
};

class RenderSystem : public WorldSystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem() override;

  void Render() override;

  // Off: frames are not drawn as they pass (a headless run that shows nothing), only when a
  // reader asks for the list with EnsureDrawn. On by default.
  void SetDrawEveryFrame(bool on) { draw_every_frame_ = on; }
  bool drawsEveryFrame() const { return draw_every_frame_; }
  // Builds the list of the frame that just passed if it was skipped.
  void EnsureDrawn();

  // The size the world is drawn at, in pixels (the window's or the headless screen's).
  void SetScreenSize(Vec2 size) { screen_size_ = size; }
  Vec2 screenSize() const { return screen_size_; }

  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  // On by default: renderers at rest are drawn from batches kept between frames. Off, every
  // renderer is drawn on its own each frame; the picture is the same.
  void SetBatching(bool on);
  bool batching() const { return batching_; }
  void AddScreenPass(ScreenPass& pass);
  void RemoveScreenPass(ScreenPass& pass);

  const DrawList& drawList() const { return list_; }
  Color clearColor() const { return clear_color_; }
  SortingLayers& sortingLayers() { return layers_; }
  TextureStore& textures() { return textures_; }
  TextRenderer& text() { return *text_; }
  const RenderStats& stats() const { return stats_; }

 private:
  friend class Renderer;
  // A renderer this many frames alike joins a batch: a sprite that moves every other frame
  // would otherwise go in and out.
  static constexpr int kRestAfterFrames = 10;

  World& world_;
  Vec2 screen_size_{1920, 1080};
  std::vector<Renderer*> walked_;  // drawn on their own each frame, by sequence
  std::vector<Renderer*> waking_;  // back to the walk at the next build
  std::unique_ptr<RestBatches> batches_;
  std::uint64_t next_sequence_ = 1;
  bool batching_ = true;
  // What the batches were drawn through.
  Affine2 batch_to_pixels_;
  Vec2 batch_screen_size_;
  bool view_was_new_ = false;
  std::uint64_t batch_layers_ = 0;
  std::vector<ScreenPass*> passes_;
  DrawList list_;
  SortingLayers layers_;
  TextureStore textures_;
  std::unique_ptr<TextRenderer> text_;
  Color clear_color_;
  RenderStats stats_;
  bool draw_every_frame_ = true;
  bool stale_ = false;  // a frame passed without being drawn

  void BuildList();
  void DrawWorld(RenderContext& context);
  bool Sleep(Renderer& renderer);
  void QueueWake(Renderer& renderer);
  void TakeBackWoken();
  void Unwalk(Renderer& renderer);
  // After a walked renderer drew: counts the frames it held still, and lets it rest.
  void NoteStill(Renderer& renderer, const RenderContext& context);
};

}  // namespace engine
