/*
 * Collects a frame's draw commands and hands them out in draw order. For own geometry the caller
 * takes Mark, appends triangles to mesh() and calls Submit, which claims the indices from the mark
 * to the end; SubmitShared refers to another mesh instead. Sorting waits until Commands is called.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace engine {

namespace {
bool DrawsBefore(const DrawCommand& x, const DrawCommand& y) {
  if (x.key.layer_rank != y.key.layer_rank) return x.key.layer_rank < y.key.layer_rank;
  if (x.key.order != y.key.order) return x.key.order < y.key.order;
  if (x.key.depth != y.key.depth) return x.key.depth > y.key.depth;
  return x.sequence < y.sequence;
}
}  // namespace

void DrawList::Clear() {
  mesh_.Clear();
  commands_.clear();
  claimed_end_ = 0;
  sequence_ = 0;
  sorted_ = true;
}

// With a mark of 6 and six indices appended, the command gets first index 6 and count 6, and
// claimed_end_ becomes 12. A later mark of 9 is then refused, as those triangles would be drawn
// twice.
void DrawList::Submit(const DrawKey& key, std::uint32_t first_index, TextureId texture) {
  const std::uint32_t end = Mark();
  if (first_index > end) {
    Log::Error("DrawList::Submit: first index ", first_index, " is past the end ", end);
    return;
  }
  if (first_index == end) return;
  if (first_index < claimed_end_) {
    Log::Error("DrawList::Submit: range overlaps an earlier command");
    return;
  }
  commands_.push_back({key, texture, first_index, end - first_index, sequence_});
  claimed_end_ = end;
  sorted_ = false;
}

void DrawList::SubmitShared(const DrawKey& key, const Mesh& mesh, std::uint32_t first_index,
                            std::uint32_t count, std::uint64_t sequence) {
  if (count == 0) return;
  // Added in 64 bits, since a 32-bit sum could wrap and pass the check.
  if (first_index + std::uint64_t{count} > mesh.indices.size()) {
    Log::Error("DrawList::SubmitShared: indices ", first_index, "+", count, " are past the end ", mesh.indices.size());
    return;
  }
  commands_.push_back({key, kNoTexture, first_index, count, sequence, &mesh});
  sorted_ = false;
}

// The span points into commands_, so a later submission or Clear can invalidate it.
std::span<const DrawCommand> DrawList::Commands() const {
  if (!sorted_) {
    // Through a lambda, so the comparison inlines into the sort: hundreds of commands a frame.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const DrawCommand& x, const DrawCommand& y) { return DrawsBefore(x, y); });
    sorted_ = true;
  }
  return commands_;
}

}  // namespace engine
