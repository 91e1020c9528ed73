/*
 * Keeps the registered renderers and screen passes and turns them into one draw list per built
 * frame. Render either builds the list at once or marks it stale, and EnsureDrawn then builds it
 * on demand. The world goes in first through the main camera, followed by the screen passes.
 */
#include "engine/scene/render_system.hpp"

#include <algorithm>
#include <chrono>

#include "engine/core/world.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/renderer.hpp"

namespace engine {

RenderSystem::RenderSystem(World& world)
    : world_(world), text_(std::make_unique<TextRenderer>(textures_)) {}

RenderSystem::~RenderSystem() = default;

// The list holds plain pointers without owning them, so a renderer must be removed before it is
// destroyed. Duplicates are ignored, or it would be drawn twice.
void RenderSystem::Add(Renderer& renderer) {
  if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end()) {
    renderers_.push_back(&renderer);
  }
}

void RenderSystem::Remove(Renderer& renderer) { std::erase(renderers_, &renderer); }

void RenderSystem::AddScreenPass(ScreenPass& pass) {
  if (std::find(passes_.begin(), passes_.end(), &pass) == passes_.end()) passes_.push_back(&pass);
}

void RenderSystem::RemoveScreenPass(ScreenPass& pass) { std::erase(passes_, &pass); }

void RenderSystem::Render() {
  if (draw_every_frame_) {
    BuildList();
  } else {
    // The old list stays in place. However many frames are skipped, EnsureDrawn builds once, from
    // the world as it is at that call.
    stale_ = true;
    stats_.last_build_seconds = 0;
  }
}

void RenderSystem::EnsureDrawn() {
  if (stale_) BuildList();
}

void RenderSystem::BuildList() {
  stale_ = false;
  const auto started = std::chrono::steady_clock::now();
  list_.Clear();
  Camera* camera = Camera::Main(world_);
  // Without a camera the world is left out over opaque black, but screen passes still draw.
  clear_color_ = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  if (camera) {
    RenderContext context{list_, layers_, *text_, textures_, camera->WorldToPixels(),
                          screen_size_, world_.time().time};
    // Renderers may be added while drawing (a particle spawning a child); draw a snapshot.
    const std::vector<Renderer*> snapshot = renderers_;
    for (Renderer* r : snapshot) {
      if (r->isActiveAndEnabled()) r->Draw(context);
    }
  }
  std::vector<ScreenPass*> passes = passes_;
  // Passes with equal order keep the order they were added in.
  std::stable_sort(passes.begin(), passes.end(),
                   [](ScreenPass* a, ScreenPass* b) { return a->ScreenOrder() < b->ScreenOrder(); });
  // The identity transform makes a pass's coordinates plain pixels.
  RenderContext screen{list_, layers_, *text_, textures_, Affine2{}, screen_size_, world_.time().time};
  for (ScreenPass* pass : passes) pass->DrawScreen(screen);
  ++stats_.frames;
  stats_.draw_commands = list_.CommandCount();
  stats_.vertices = list_.VertexCount();
  stats_.last_build_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace engine
