/*
 * Keeps a renderer in one of four places (out, walked, resting in a batch, sleeping) and builds
 * the draw list from them. Waking only queues a renderer; DrawWorld takes the queue back into
 * walked_ before it draws. The order there matters: collect what changed, redraw the batches, put
 * evicted members back, walk, and only then submit the batches, which are cut against the walked
 * commands. walked_ stays sorted by sequence throughout, which the binary search and the merge
 * rely on.
 */
#include "engine/scene/render_system.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/world.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/renderer.hpp"
#include "engine/scene/rest_batches.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace engine {

RenderSystem::RenderSystem(World& world)
    : world_(world), batches_(std::make_unique<RestBatches>()), text_(std::make_unique<TextRenderer>(textures_)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(Renderer& renderer) {
  // A second Add is ignored. A renderer added again after Remove gets a new, higher sequence, so
  // push_back keeps walked_ sorted and it now draws over others with its key.
  if (renderer.place_ != Renderer::Place::kOut) return;
  renderer.system_ = this;
  renderer.sequence_ = next_sequence_++;
  renderer.place_ = Renderer::Place::kWalked;
  renderer.still_frames_ = 0;
  walked_.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
  switch (renderer.place_) {
    case Renderer::Place::kOut: return;
    case Renderer::Place::kWalked: Unwalk(renderer); break;
    case Renderer::Place::kResting: batches_->Leave(renderer); break;
    case Renderer::Place::kSleeping: break;
  }
  // A pointer left in waking_ would be put back in the walk by TakeBackWoken although the renderer
  // is out.
  if (renderer.wake_queued_) {
    std::erase(waking_, &renderer);
    renderer.wake_queued_ = false;
  }
  if (renderer.watching_) {
    renderer.transform().Unwatch(renderer);
    renderer.watching_ = false;
  }
  renderer.place_ = Renderer::Place::kOut;
}

void RenderSystem::AddScreenPass(ScreenPass& pass) {
  if (std::find(passes_.begin(), passes_.end(), &pass) == passes_.end()) passes_.push_back(&pass);
}

void RenderSystem::RemoveScreenPass(ScreenPass& pass) { std::erase(passes_, &pass); }

void RenderSystem::Unwalk(Renderer& renderer) {
  const auto at = std::lower_bound(walked_.begin(), walked_.end(), renderer.sequence_,
                                   [](const Renderer* r, std::uint64_t s) { return r->sequence_ < s; });
  if (at != walked_.end() && *at == &renderer) walked_.erase(at);
}

void RenderSystem::SetBatching(bool on) {
  if (batching_ == on) return;
  batching_ = on;
  if (on) return;
  // The resting ones stay in their batches until the next DrawWorld takes the queue back. Sleepers
  // are left alone, since they are in no batch.
  std::vector<Renderer*> resting;
  batches_->CollectAll(resting);
  for (Renderer* r : resting) QueueWake(*r);
}

bool RenderSystem::Sleep(Renderer& renderer) {
  if (renderer.place_ != Renderer::Place::kWalked) return false;
  Unwalk(renderer);
  renderer.place_ = Renderer::Place::kSleeping;
  // NoteStill may have set the watch already while counting still frames; one watch serves both.
  if (!renderer.watching_) {
    renderer.transform().Watch(renderer);
    renderer.watching_ = true;
  }
  return true;
}

void RenderSystem::QueueWake(Renderer& renderer) {
  // place_ keeps its value until TakeBackWoken, which needs it to tell whether a batch still holds
  // the renderer.
  if (renderer.place_ != Renderer::Place::kResting && renderer.place_ != Renderer::Place::kSleeping) return;
  if (!renderer.wake_queued_) {
    renderer.wake_queued_ = true;
    waking_.push_back(&renderer);
  }
  renderer.Woken();
}

void RenderSystem::TakeBackWoken() {
  if (waking_.empty()) return;
  const auto by_sequence = [](const Renderer* a, const Renderer* b) { return a->sequence_ < b->sequence_; };
  std::sort(waking_.begin(), waking_.end(), by_sequence);
  for (Renderer* r : waking_) {
    r->wake_queued_ = false;
    if (r->place_ == Renderer::Place::kResting) batches_->Leave(*r);
    r->place_ = Renderer::Place::kWalked;
    r->still_frames_ = 0;
  }
  // Both halves are sorted, so one merge restores the order: walked 1, 4, 9 with woken 2, 7
  // becomes 1, 2, 4, 7, 9.
  const auto old_end = static_cast<std::ptrdiff_t>(walked_.size());
  walked_.insert(walked_.end(), waking_.begin(), waking_.end());
  waking_.clear();
  std::inplace_merge(walked_.begin(), walked_.begin() + old_end, walked_.end(), by_sequence);
}

void RenderSystem::NoteStill(Renderer& renderer, const RenderContext& context) {
  if (!batching_ || !renderer.CanRest()) return;
  const DrawKey key = renderer.KeyFor(context);
  const DrawKey& kept = renderer.kept_key_;
  const bool same_key = key.layer_rank == kept.layer_rank && key.order == kept.order && key.depth == kept.depth;
  // The pose itself is not compared: a change of it has cleared watching_, which restarts the
  // count here.
  if (renderer.still_frames_ > 0 && renderer.watching_ && same_key && renderer.LookKept()) {
    // The first still draw sets the count to 1 and the ninth after it raises it to 10, when the
    // sprite may join.
    if (++renderer.still_frames_ < kRestAfterFrames) return;
    // Batches keep sprites: what their look is made of is known.
    auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer);
    if (!sprite) return;
    Unwalk(renderer);
    renderer.place_ = Renderer::Place::kResting;
    // It has drawn itself this frame already. Submit goes by what Redraw last drew, so the
    // newcomer is not drawn twice.
    batches_->Join(*sprite);
    return;
  }
  renderer.still_frames_ = 1;
  renderer.kept_key_ = key;
  renderer.KeepLook();
  if (!renderer.watching_) {
    renderer.transform().Watch(renderer);
    renderer.watching_ = true;
  }
}

void RenderSystem::Render() {
  if (draw_every_frame_) {
    BuildList();
  } else {
    stale_ = true;
    stats_.last_build_seconds = 0;
  }
}

void RenderSystem::EnsureDrawn() {
  if (stale_) BuildList();
}

void RenderSystem::DrawWorld(RenderContext& context) {
  // What the batches keep goes stale with the view and with the sorting layers' ranks.
  if (layers_.Generation() != batch_layers_) {
    batch_layers_ = layers_.Generation();
    std::vector<Renderer*> resting;
    batches_->CollectAll(resting);
    // Members are filed under keys that hold the old ranks; walking them again gives them fresh
    // keys.
    for (Renderer* r : resting) QueueWake(*r);
  }
  std::vector<Renderer*> changed;
  batches_->CollectChanged(changed);
  for (Renderer* r : changed) QueueWake(*r);
  TakeBackWoken();
  const bool new_view = !(context.world_to_pixels == batch_to_pixels_) || !(context.screen_size == batch_screen_size_);
  batch_to_pixels_ = context.world_to_pixels;
  batch_screen_size_ = context.screen_size;
  // A sprite whose view only shifted carries its triangles along, and tessellates anew once the
  // view holds: the batches follow it a frame later, as a sprite drawn on its own would.
  const bool view_settled = view_was_new_ && !new_view;
  view_was_new_ = new_view;
  std::vector<Renderer*> evicted;
  // If the view changes in frame 5 and holds from then on, frames 5 and 6 redraw every batch and
  // frame 7 only the changed ones.
  batches_->Redraw(context, new_view || view_settled, evicted);
  for (Renderer* r : evicted) QueueWake(*r);
  // Evicted members must be back in walked_ before the snapshot, or they would miss this frame.
  TakeBackWoken();

  // Renderers may be added while drawing (a particle spawning a child); draw a snapshot.
  const std::vector<Renderer*> snapshot = walked_;
  for (Renderer* r : snapshot) {
    if (!r->isActiveAndEnabled()) continue;
    context.list.SetSequence(r->sequence_);
    r->Draw(context);
    NoteStill(*r, context);
  }
  batches_->Submit(context.list);
}

void RenderSystem::BuildList() {
  stale_ = false;
  const auto started = std::chrono::steady_clock::now();
  list_.Clear();
  Camera* camera = Camera::Main(world_);
  clear_color_ = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  // Without a camera the world is left out, but the screen passes still draw, over opaque black.
  if (camera) {
    RenderContext context{list_, layers_, *text_, textures_, camera->WorldToPixels(),
                          screen_size_, world_.time().time};
    DrawWorld(context);
  }
  std::vector<ScreenPass*> passes = passes_;
  // Stable, so passes of equal ScreenOrder draw in the order they were added.
  std::stable_sort(passes.begin(), passes.end(),
                   [](ScreenPass* a, ScreenPass* b) { return a->ScreenOrder() < b->ScreenOrder(); });
  RenderContext screen{list_, layers_, *text_, textures_, Affine2{}, screen_size_, world_.time().time};
  list_.SetSequence(std::numeric_limits<std::uint64_t>::max());
  for (ScreenPass* pass : passes) pass->DrawScreen(screen);
  ++stats_.frames;
  stats_.draw_commands = list_.CommandCount();
  stats_.vertices = list_.VertexCount() + batches_->VertexCount();
  stats_.last_build_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace engine
