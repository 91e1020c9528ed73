#pragma once
// Queries on a world's colliders. Casts report every collider they cross, triggers included,
// nearest first, each once; a cast that starts inside a collider reports it at fraction 0.
// Masks are sets of layer bits (Layers::Mask); colliders out of the simulation are not seen.
#include <cstdint>
#include <vector>

#include "engine/physics/layers.hpp"
#include "engine/physics/raycast_hit2d.hpp"

namespace engine {

class Collider2D;
class World;

namespace Physics2D {

inline constexpr float kMaxDistance = 100000.0f;

std::vector<RaycastHit2D> LinecastAll(World& world, Vec2 start, Vec2 end,
                                      uint32_t mask = Layers::kAll);
std::vector<RaycastHit2D> RaycastAll(World& world, Vec2 origin, Vec2 direction,
                                     float distance = kMaxDistance, uint32_t mask = Layers::kAll);
// A circle swept along the direction; distance 0 finds what the circle overlaps where it is.
std::vector<RaycastHit2D> CircleCastAll(World& world, Vec2 origin, float radius, Vec2 direction,
                                        float distance, uint32_t mask = Layers::kAll);

Collider2D* OverlapPoint(World& world, Vec2 point, uint32_t mask = Layers::kAll);
std::vector<Collider2D*> OverlapPointAll(World& world, Vec2 point, uint32_t mask = Layers::kAll);
std::vector<Collider2D*> OverlapCircleAll(World& world, Vec2 center, float radius,
                                          uint32_t mask = Layers::kAll);

}  // namespace Physics2D

}  // namespace engine
