#pragma once
// One frame's geometry and the order it is drawn in, shared by every back end. Most commands
// draw the list's own mesh; batches kept between frames are drawn from their own.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/mesh.hpp"
#include "engine/render/texture_store.hpp"

namespace engine {

// Draw order, back to front: lower sorting-layer rank first, then lower order in layer, then
// larger depth (z further back) first; ties go by the commands' sequence, then keep submission
// order. So higher order draws on top, and within one layer and order nearer z draws on top.
struct DrawKey {
  int layer_rank = 0;
  int order = 0;
  float depth = 0;
};

struct DrawCommand {
  DrawKey key;
  TextureId texture = kNoTexture;
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
  // Ties of the key go by sequence, then by submission.
  std::uint64_t sequence = 0;
  // The indices and vertices are this mesh's; null for the list's own.
  const Mesh* mesh = nullptr;
};

class DrawList {
 public:
  void Clear();
  // Geometry is appended here, then claimed by Submit.
  Mesh& mesh() { return mesh_; }
  const Mesh& mesh() const { return mesh_; }
  // Index position to pass to Submit once the command's triangles are appended.
  std::uint32_t Mark() const { return static_cast<std::uint32_t>(mesh_.indices.size()); }
  // The indices appended since `first_index` become one command. Empty ranges are dropped.
  void Submit(const DrawKey& key, std::uint32_t first_index, TextureId texture = kNoTexture);
  // The sequence that Submit gives its commands from now on (0 after Clear).
  void SetSequence(std::uint64_t sequence) { sequence_ = sequence; }
  // Draws `count` indices of a mesh kept elsewhere, from `first_index`: it must stay unchanged
  // while the list is drawn.
  void SubmitShared(const DrawKey& key, const Mesh& mesh, std::uint32_t first_index, std::uint32_t count,
                    std::uint64_t sequence);
  const Mesh& MeshOf(const DrawCommand& command) const { return command.mesh ? *command.mesh : mesh_; }

  // Commands in draw order, sorted on first use after a change.
  std::span<const DrawCommand> Commands() const;
  std::size_t CommandCount() const { return commands_.size(); }
  std::size_t VertexCount() const { return mesh_.vertices.size(); }

 private:
  Mesh mesh_;
  mutable std::vector<DrawCommand> commands_;
  std::uint32_t claimed_end_ = 0;
  std::uint64_t sequence_ = 0;
  mutable bool sorted_ = true;
};

}  // namespace engine
