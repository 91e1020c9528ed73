#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/vector_sprite.hpp"
#include "engine/scene/renderer.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Watched<std::shared_ptr<const VectorSprite>, Renderer> sprite{*this};
  Watched<Color, Renderer> color{*this};  // tint
  Watched<bool, Renderer> flipX{*this, false};
  Watched<bool, Renderer> flipY{*this, false};

  void Draw(RenderContext& context) override;

 protected:
  bool CanRest() const override { return true; }
  void KeepLook() override { kept_look_ = LookNow(); }
  bool LookKept() const override { return LookNow() == kept_look_; }

 private:
  friend class RestBatches;  // keeps the sprites of thousands at rest
  struct Look {
    const VectorSprite* sprite = nullptr;
    std::uint64_t revision = 0;
    Color color;
    bool flip_x = false, flip_y = false;
    bool operator==(const Look&) const = default;
  };
  Look LookNow() const { return {sprite.value().get(), sprite ? sprite->Revision() : 0, color, flipX, flipY}; }
  Look kept_look_;

  // What a frame drew with.
  struct Drawn {
    const VectorSprite* sprite = nullptr;
    std::uint64_t revision = 0;
    Affine2 to_pixels;
    Color color;
    bool operator==(const Drawn&) const = default;
  };
  bool SameArt(const Drawn& a, const Drawn& b) const {
    return a.sprite == b.sprite && a.revision == b.revision && a.color == b.color;
  }
  void Keep(const Mesh& mesh, std::uint32_t first_vertex, std::uint32_t first_index);

  bool drew_ = false;
  Drawn last_;
  // The triangles of the last tessellation, made at kept_.to_pixels. A sprite that holds still
  // (an arrow in the ground, the scenery) copies them; one that only turns and moves at the
  // same size (a flying arrow, a swinging limb) carries them to its new place instead of
  // tessellating again, which gives the same picture within a pixel's rounding.
  Drawn kept_;
  std::vector<Vertex> kept_vertices_;
  std::vector<std::uint32_t> kept_indices_;  // from the first of kept_vertices_
};

}  // namespace engine
