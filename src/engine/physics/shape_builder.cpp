/*
 * Each point is shifted by the collider's offset and then mapped into the body's frame; sizes are
 * checked only after that, so the limits apply to the scaled shape. Boxes and the pieces of
 * polygons meet in AddConvex, while circles and segments have their own checks. Whatever passes
 * ends in Attach, which makes the fixture and records it on the collider.
 */
#include "engine/physics/shape_builder.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/convex_pieces.hpp"

namespace engine {

namespace {

// Below these a shape is squashed flat and Box2D would reject or replace it.
constexpr float kMinArea = 1e-4f;
constexpr float kMinLength = 2.0f * b2_linearSlop;
// Shapes weigh by area; the body's mass then overrides the total.
constexpr float kDensity = 1.0f;
constexpr float kFriction = 0.4f;

}  // namespace

ShapeBuilder::ShapeBuilder(Collider2D& collider, b2Body& body, const Affine2& to_body, Vec2 offset)
    : collider_(collider), body_(body), to_body_(to_body), offset_(offset) {}

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
  // A stretched circle stays round, at its widest.
  const float sx = std::hypot(to_body_.a, to_body_.b), sy = std::hypot(to_body_.c, to_body_.d);
  b2CircleShape circle;
  circle.m_p = ToB2(to_body_.Apply(center + offset_));
  // sx and sy are the scales along the two axes: with 2 and 0.5, a radius of 1 becomes 2.
  circle.m_radius = radius * std::max(sx, sy);
  if (circle.m_radius < kMinLength) return;
  Attach(circle);
}

void ShapeBuilder::AddPolygon(std::span<const Vec2> points) {
  for (const auto& piece : ConvexPieces(points, b2_maxPolygonVertices)) AddConvex(piece);
}

void ShapeBuilder::AddBox(Vec2 center, Vec2 size) {
  const Vec2 h = size * 0.5f;
  const std::array<Vec2, 4> corners{center + Vec2{-h.x, -h.y}, center + Vec2{h.x, -h.y},
                                    center + Vec2{h.x, h.y}, center + Vec2{-h.x, h.y}};
  AddConvex(corners);
}

void ShapeBuilder::AddSegment(Vec2 a, Vec2 b) {
  const Vec2 pa = to_body_.Apply(a + offset_), pb = to_body_.Apply(b + offset_);
  if (Vec2::Distance(pa, pb) < kMinLength) return;
  b2EdgeShape edge;
  edge.SetTwoSided(ToB2(pa), ToB2(pb));
  Attach(edge);
}

void ShapeBuilder::AddConvex(std::span<const Vec2> points) {
  std::array<b2Vec2, b2_maxPolygonVertices> v;
  // Points beyond the array's size would be cut off, which is why AddPolygon passes
  // b2_maxPolygonVertices as the limit for its pieces.
  const int n = static_cast<int>(std::min<size_t>(points.size(), v.size()));
  float twice_area = 0;
  for (int i = 0; i < n; ++i) v[i] = ToB2(to_body_.Apply(points[i] + offset_));
  // The cross products of neighbouring corners add up to twice the signed area: a 2×1 box gives 4
  // or, mirrored, -4, hence the fabs below.
  for (int i = 0; i < n; ++i) twice_area += b2Cross(v[i], v[(i + 1) % n]);
  for (int i = 0; i < n; ++i) {
    // One edge that is too short drops the whole piece, not just that edge.
    if (b2Distance(v[i], v[(i + 1) % n]) < kMinLength) return;
  }
  if (n < 3 || std::fabs(twice_area) * 0.5f < kMinArea) return;
  b2PolygonShape polygon;
  polygon.Set(v.data(), n);  // takes the hull, so a mirrored winding is fine
  Attach(polygon);
}

void ShapeBuilder::Attach(const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = kDensity;
  def.friction = kFriction;
  def.isSensor = collider_.isTrigger();
  // The way back from a fixture to its collider when Box2D reports a contact or a query result.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
  // CreateFixture copies the shape, so the callers may build theirs on the stack.
  collider_.fixtures_.push_back(body_.CreateFixture(&def));
}

}  // namespace engine
