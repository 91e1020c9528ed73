#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/vector_sprite.hpp"
#include "engine/scene/renderer.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<const VectorSprite> sprite;
  Color color;  // tint
  bool flipX = false;
  bool flipY = false;

  void Draw(RenderContext& context) override;

 protected:
  bool CanRest() const override { return true; }
  void KeepLook() override { kept_look_ = LookNow(); }
  bool LookKept() const override { return LookNow() == kept_look_; }

 private:
  friend class RestBatches;  // compares the look of thousands at rest each frame, inline
  struct Look {
    const VectorSprite* sprite = nullptr;
    std::uint64_t revision = 0;
    Color color;
    bool flip_x = false, flip_y = false;
    bool operator==(const Look&) const = default;
  };
  Look LookNow() const { return {sprite.get(), sprite ? sprite->Revision() : 0, color, flipX, flipY}; }
  Look kept_look_;

  // What the last frame drew. A sprite that holds still (an arrow in the ground, the scenery)
  // is drawn from the triangles it made the second frame it held, not tessellated again.
  struct Drawn {
    const VectorSprite* sprite = nullptr;
    std::uint64_t revision = 0;
    Affine2 to_pixels;
    Color color;
    bool operator==(const Drawn&) const = default;
  };
  bool SameAsLastFrame(const Drawn& now) const { return drew_ && now == last_; }

  bool drew_ = false;
  Drawn last_;
  bool still_ = false;  // the buffers below hold last_'s triangles
  std::vector<Vertex> still_vertices_;
  std::vector<std::uint32_t> still_indices_;  // from the first of still_vertices_
};

}  // namespace engine
