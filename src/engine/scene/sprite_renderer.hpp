/*
 * Places a tinted, optionally mirrored vector sprite in the world's draw order.
 */
#pragma once
#include <memory>

#include "engine/render/vector_sprite.hpp"
#include "engine/scene/renderer.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  // May be null, which draws nothing; several renderers can share one sprite.
  std::shared_ptr<const VectorSprite> sprite;
  Color color;  // tint
  bool flipX = false;
  bool flipY = false;

  void Draw(RenderContext& context) override;
};

}  // namespace engine
