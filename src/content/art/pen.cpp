/*
 * Replays a finished sprite's shapes through the pen, so each gets the pen's move, turn and scale.
 */
#include "content/art/pen.hpp"

#include <type_traits>
#include <variant>

namespace content::art {

Pen& Pen::Copy(const engine::VectorSprite& look) {
  for (const engine::Shape& shape : look.Shapes()) {
    std::visit(
        [this](const auto& s) {
          using S = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<S, engine::PolygonShape>) {
            Polygon(s.points, s.color);
          } else if constexpr (std::is_same_v<S, engine::CircleShape>) {
            Circle(s.center, s.radius, s.color);
          } else if constexpr (std::is_same_v<S, engine::CapsuleShape>) {
            Capsule(s.a, s.b, s.radius, s.color);
          } else {
            // Takes whatever type is left, so a new shape type needs its own branch above, or must
            // have these four members to compile.
            Stroke(s.points, s.width, s.color, s.closed);
          }
        },
        shape);
  }
  return *this;
}

}  // namespace content::art
