#pragma once
#include "engine/physics/collider2d.hpp"

namespace engine {

// A box with round ends: the ends are on the long axis given by the direction.
class CapsuleCollider2D : public Collider2D {
 public:
  enum class Direction { kVertical, kHorizontal };

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);

 protected:
  void AddShapes(ShapeBuilder& builder) const override;

 private:
  Vec2 size_{0.5f, 1};
  Direction direction_ = Direction::kVertical;
};

}  // namespace engine
