/*
 * Groups resting sprites by draw key into runs, and each run into batches whose triangles are kept
 * from frame to frame. Join and Leave only edit the member lists; Redraw later brings the kept
 * triangles in line with them, and Submit hands those triangles to the frame's list. Between a
 * Join or Leave and the next Redraw, members and drawn triangles may therefore differ, and Submit
 * reads only the drawn side. Sprites used by members are counted in sprites_, so that each is
 * watched once however many members share it.
 */
#include "engine/scene/rest_batches.hpp"

#include <algorithm>
#include <string>

#include "engine/scene/sprite_renderer.hpp"

namespace engine {

namespace {
// Bounds what one member coming or going costs: only its batch is drawn again.
constexpr std::size_t kMaxMembers = 128;

// Depth must match exactly: sprites at slightly different depths land in different runs.
bool SameKey(const DrawKey& a, const DrawKey& b) {
  return a.layer_rank == b.layer_rank && a.order == b.order && a.depth == b.depth;
}

// The draw list's order of keys, without its tie-breaks.
bool KeyBefore(const DrawKey& x, const DrawKey& y) {
  if (x.layer_rank != y.layer_rank) return x.layer_rank < y.layer_rank;
  if (x.order != y.order) return x.order < y.order;
  // The larger depth sorts first, so the smaller one draws over it.
  return x.depth > y.depth;
}
}  // namespace

// A member, with the sprite it joined with: a sprite changed in place finds its members here,
// without reading the renderers.
struct RestBatches::Member {
  SpriteRenderer* renderer;
  std::uint64_t sequence;
  // Sprite and revision as they were at the join; CollectChanged compares against them, and Drop
  // needs the pointer even if the renderer has since been given another sprite.
  const VectorSprite* sprite;
  std::uint64_t revision;
};

struct RestBatches::Batch {
  std::vector<Member> members;  // by sequence
  // Since the last drawing, members only joined at the end: the kept triangles still hold.
  bool appended_only = true;
  // As last drawn: the triangles, and which member's end where.
  DrawList list;
  // One entry per drawn member, in step with ends. With two members of 6 indices each, ends holds
  // 6 and 12, so the second one's triangles are indices 6 up to 12.
  std::vector<std::uint64_t> drawn_sequences;
  std::vector<std::uint32_t> ends;
};

// The batches of one key, by sequence; the sequences of any two never interleave.
struct RestBatches::KeyRun {
  DrawKey key;
  std::vector<std::unique_ptr<Batch>> batches;
};

RestBatches::RestBatches() = default;
RestBatches::~RestBatches() {
  // Pairs with the one Watch that Join made for each held sprite.
  for (auto& [sprite, held] : sprites_) sprite->Unwatch();
}

RestBatches::KeyRun* RestBatches::RunOf(const DrawKey& key) {
  for (auto& run : runs_) {
    if (SameKey(run->key, key)) return run.get();
  }
  return nullptr;
}

void RestBatches::Join(SpriteRenderer& renderer) {
  KeyRun* run = RunOf(renderer.kept_key_);
  if (!run) {
    runs_.push_back(std::make_unique<KeyRun>());
    run = runs_.back().get();
    run->key = renderer.kept_key_;
  }
  const std::uint64_t sequence = renderer.sequence_;
  // The last batch that starts before the renderer, else the first; emptied batches wait to be
  // dropped and take no one.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // With batches starting at 1, 50 and 100, sequence 70 goes to the one starting at 50. A sequence
  // below all of them goes to the front of the first, so the ranges still do not interleave.
  std::size_t target = kNone, first = kNone;
  for (std::size_t i = 0; i < run->batches.size(); ++i) {
    const Batch& b = *run->batches[i];
    if (b.members.empty()) continue;
    if (first == kNone) first = i;
    if (b.members.front().sequence > sequence) break;
    target = i;
  }
  if (target == kNone) target = first;
  if (target == kNone) {
    target = run->batches.size();
    run->batches.push_back(std::make_unique<Batch>());
  }
  Batch& batch = *run->batches[target];
  const auto at = std::upper_bound(batch.members.begin(), batch.members.end(), sequence,
                                   [](std::uint64_t s, const Member& m) { return s < m.sequence; });
  // Landing before an existing member shifts the triangles after it, so the batch must be drawn
  // anew; at the end, Redraw just adds the newcomer.
  if (at != batch.members.end()) batch.appended_only = false;
  const SpriteRenderer::Look look = renderer.LookNow();
  batch.members.insert(at, {&renderer, sequence, look.sprite, look.revision});
  if (look.sprite) {
    HeldSprite& held = sprites_[look.sprite];
    // The first member takes shared ownership of the sprite and sets the watch; the assignment
    // writes the count of 1 again. Later members only raise the count.
    if (held.members++ == 0) {
      held = {renderer.sprite, look.revision, 1};
      look.sprite->Watch();
    }
  }
  // The 129th member splits the batch into 64 and 65.
  if (batch.members.size() > kMaxMembers) Split(*run, target);
}

void RestBatches::Split(KeyRun& run, std::size_t index) {
  Batch& full = *run.batches[index];
  auto second = std::make_unique<Batch>();
  const auto half = full.members.begin() + static_cast<std::ptrdiff_t>(full.members.size() / 2);
  second->members.assign(half, full.members.end());
  full.members.erase(half, full.members.end());
  // The first half still keeps the triangles of members that moved out, and the second has none
  // yet, so both need a full redraw.
  full.appended_only = second->appended_only = false;
  // Directly after the first half, since Join stops its search at the first batch that starts
  // later and needs them in ascending order.
  run.batches.insert(run.batches.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(second));
}

void RestBatches::Leave(Renderer& renderer) {
  KeyRun* run = RunOf(renderer.kept_key_);
  // A member evicted by Redraw is already gone when it is woken, so finding no run or no member is
  // normal here. The search relies on kept_key_ staying unchanged while the renderer rests.
  if (!run) return;
  for (auto& batch : run->batches) {
    auto& members = batch->members;
    const auto at = std::lower_bound(members.begin(), members.end(), renderer.sequence_,
                                     [](const Member& m, std::uint64_t s) { return m.sequence < s; });
    if (at != members.end() && at->renderer == &renderer) {
      Drop(*at);
      members.erase(at);
      batch->appended_only = false;
      return;
    }
  }
}

void RestBatches::Drop(const Member& member) {
  if (!member.sprite) return;
  const auto held = sprites_.find(member.sprite);
  if (--held->second.members > 0) return;
  // Unwatch comes before the erase, which gives up the shared pointer and may free the sprite.
  held->first->Unwatch();
  sprites_.erase(held);
}

void RestBatches::CollectChanged(std::vector<Renderer*>& out) {
  // The shared counter spares looking at every held sprite in frames where no watched one changed.
  if (VectorSprite::WatchedChanges() == watched_changes_) return;
  watched_changes_ = VectorSprite::WatchedChanges();
  for (auto& [sprite, held] : sprites_) {
    const std::uint64_t now = sprite->Revision();
    if (now == held.revision) continue;
    held.revision = now;
    for (const auto& run : runs_) {
      for (const auto& batch : run->batches) {
        for (const Member& m : batch->members) {
          // Members of one sprite may have joined at different revisions. If one joined at 3 and
          // another at 4, a change to 4 sends only the first back.
          if (m.sprite == sprite && m.revision != now) out.push_back(m.renderer);
        }
      }
    }
  }
}

void RestBatches::CollectAll(std::vector<Renderer*>& out) const {
  for (const auto& run : runs_) {
    for (const auto& batch : run->batches) {
      for (const Member& m : batch->members) out.push_back(m.renderer);
    }
  }
}

void RestBatches::Redraw(const RenderContext& context, bool everything, std::vector<Renderer*>& evicted) {
  for (auto& run : runs_) {
    std::erase_if(run->batches, [](const auto& b) { return b->members.empty(); });
    for (auto& owned : run->batches) {
      Batch& batch = *owned;
      if (everything || !batch.appended_only) {
        batch.list.Clear();
        batch.drawn_sequences.clear();
        batch.ends.clear();
      }
      RenderContext into{batch.list, context.layers, context.text, context.textures,
                         context.world_to_pixels, context.screen_size, context.time};
      // Starts after what is already drawn: with 3 of 5 members drawn, only the last two draw.
      // After a clear it starts at 0.
      for (std::size_t i = batch.drawn_sequences.size(); i < batch.members.size();) {
        SpriteRenderer* member = batch.members[i].renderer;
        const std::size_t commands = batch.list.CommandCount();
        member->Draw(into);
        if (batch.list.CommandCount() > commands + 1) {
          // Not one run of triangles: it cannot share a batch. Start again without it.
          evicted.push_back(member);
          Drop(batch.members[i]);
          batch.members.erase(batch.members.begin() + static_cast<std::ptrdiff_t>(i));
          batch.list.Clear();
          batch.drawn_sequences.clear();
          batch.ends.clear();
          // The evicted member's triangles are already in the list, so the batch starts over. Each
          // restart has one member fewer, so the loop ends.
          i = 0;
          continue;
        }
        batch.drawn_sequences.push_back(member->sequence_);
        batch.ends.push_back(batch.list.Mark());
        ++i;
      }
      batch.appended_only = true;
    }
  }
  std::erase_if(runs_, [](const auto& run) { return run->batches.empty(); });
}

void RestBatches::Submit(DrawList& list) const {
  if (runs_.empty()) return;
  const std::span<const DrawCommand> walked = list.Commands();
  // Submitted once the view of the list is no longer read: submitting grows it.
  struct Piece {
    const KeyRun* run;
    const Mesh* mesh;
    std::uint32_t first, count;
    std::uint64_t sequence;
  };
  std::vector<Piece> pieces;
  for (const auto& run : runs_) {
    struct ByKey {
      bool operator()(const DrawCommand& c, const DrawKey& k) const { return KeyBefore(c.key, k); }
      bool operator()(const DrawKey& k, const DrawCommand& c) const { return KeyBefore(k, c.key); }
    };
    // The binary search needs the walked commands ordered by key and, within a key, by sequence.
    const auto [same_begin, same_end] = std::equal_range(walked.begin(), walked.end(), run->key, ByKey{});
    for (const auto& owned : run->batches) {
      const Batch& batch = *owned;
      const auto& drawn = batch.drawn_sequences;
      // True of a batch founded after this frame's Redraw, or one that lost all its members to
      // eviction.
      if (drawn.empty()) continue;
      const Mesh& mesh = batch.list.mesh();
      std::size_t start = 0;
      std::uint32_t start_index = 0;
      // A walked renderer of this key between two members draws between them: cut there.
      auto cut = std::upper_bound(same_begin, same_end, drawn.front(),
                                  [](std::uint64_t s, const DrawCommand& c) { return s < c.sequence; });
      // With members 2, 5, 9, ends 6, 12, 18 and a walked command at 7, the pieces are indices 0
      // to 12 under sequence 2 and 12 to 18 under sequence 9, so 7 draws between them.
      for (; cut != same_end && cut->sequence < drawn.back(); ++cut) {
        const auto k = static_cast<std::size_t>(std::upper_bound(drawn.begin(), drawn.end(), cut->sequence) - drawn.begin());
        // Several walked commands between the same two members need one cut; another would make an
        // empty piece.
        if (k == start) continue;
        pieces.push_back({run.get(), &mesh, start_index, batch.ends[k - 1] - start_index, drawn[start]});
        start = k;
        start_index = batch.ends[k - 1];
      }
      pieces.push_back({run.get(), &mesh, start_index, batch.ends.back() - start_index, drawn[start]});
    }
  }
  for (const Piece& p : pieces) list.SubmitShared(p.run->key, *p.mesh, p.first, p.count, p.sequence);
}

std::size_t RestBatches::VertexCount() const {
  std::size_t count = 0;
  for (const auto& run : runs_) {
    for (const auto& batch : run->batches) {
      // Counts what was last drawn, by the same test as Submit, not the current members.
      if (!batch->drawn_sequences.empty()) count += batch->list.VertexCount();
    }
  }
  return count;
}

}  // namespace engine
