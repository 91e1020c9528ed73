/*
 * Answers queries in two stages: Box2D's tree proposes fixtures whose bounds meet a box, and an
 * exact shape test decides which of them count. Line casts use Box2D's ray cast instead, with a
 * separate point test at the start. Fixtures are turned into colliders and filtered by layer, and
 * Hits or Unique then leaves one result for a collider with several fixtures. Casts collect hits
 * as fractions of the path and fill in distances at the end.
 */
#include "engine/physics/physics2d.hpp"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/world.hpp"
#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine::Physics2D {

namespace {

// Shapes reach this little past a point that touches them.
constexpr float kPointProbe = 1e-4f;

bool InMask(const Collider2D* c, uint32_t mask) {
  // A layer out of range has no bit, so its colliders match no mask, not even the full one.
  return c && (Layers::Bit(c->layer()) & mask);
}

b2World& Box2dOf(World& world) {
  return world.System<PhysicsWorld>().box2d();
}

// Every fixture whose bounds meet the box, in the order the tree gives them.
std::vector<b2Fixture*> FixturesIn(b2World& world, const b2AABB& box, uint32_t mask) {
  struct Query : b2QueryCallback {
    std::vector<b2Fixture*> found;
    uint32_t mask = 0;
    bool ReportFixture(b2Fixture* f) override {
      // The tree stores enlarged bounds, so a fixture found here may still lie outside the box;
      // callers test the shape itself.
      if (InMask(ColliderOf(f), mask)) found.push_back(f);
      return true;
    }
  } query;
  query.mask = mask;
  world.QueryAABB(&query, box);
  return std::move(query.found);
}

b2AABB Around(Vec2 p, float r) {
  return {{p.x - r, p.y - r}, {p.x + r, p.y + r}};
}

// One hit per collider (its nearest), nearest first; ties keep the order found.
class Hits {
 public:
  void Add(const RaycastHit2D& hit) {
    // The index maps a collider to its slot in hits_. Slots do not move while hits are added,
    // since a nearer hit overwrites the old one in place.
    auto [it, added] = index_.try_emplace(hit.collider, hits_.size());
    if (added) {
      hits_.push_back(hit);
    } else if (hit.fraction < hits_[it->second].fraction) {
      hits_[it->second] = hit;
    }
  }
  // Call it once, after the last Add: sorting makes the slots in index_ stale, and the hits are
  // moved out. A fraction of 0.25 on a length of 8 becomes a distance of 2.
  std::vector<RaycastHit2D> Sorted(float length) {
    std::stable_sort(hits_.begin(), hits_.end(),
                     [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    for (auto& h : hits_) h.distance = h.fraction * length;
    return std::move(hits_);
  }

 private:
  std::vector<RaycastHit2D> hits_;
  std::unordered_map<const Collider2D*, size_t> index_;
};

std::vector<Collider2D*> Unique(const std::vector<b2Fixture*>& fixtures) {
  std::vector<Collider2D*> out;
  for (b2Fixture* f : fixtures) {
    Collider2D* c = ColliderOf(f);
    // The linear search keeps colliders in the order their first fixture was found.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

}  // namespace

std::vector<RaycastHit2D> LinecastAll(World& world, Vec2 start, Vec2 end, uint32_t mask) {
  b2World& b2 = Box2dOf(world);
  const Vec2 along = end - start;
  const float length = along.Length();
  // Inside a shape there is no surface to take a normal from, so those hits face back along the
  // cast.
  const Vec2 back = -along.Normalized();
  Hits hits;
  // Box2D's ray cast skips shapes the ray starts in; those are hit at once.
  for (b2Fixture* f : FixturesIn(b2, Around(start, kPointProbe), mask)) {
    // At fraction 0 this hit stays even if the ray later meets another shape of the same collider.
    if (f->TestPoint(ToB2(start))) hits.Add({ColliderOf(f), start, back, 0, 0});
  }
  // Box2D asserts on a ray of no length, so a cast to its own start reports just the colliders
  // around that point.
  if (length > 0) {
    struct Cast : b2RayCastCallback {
      Hits* hits;
      uint32_t mask;
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                          float fraction) override {
        if (InMask(ColliderOf(f), mask))
          hits->Add({ColliderOf(f), FromB2(point), FromB2(normal), fraction, 0});
        return 1;  // keep going: every collider on the segment counts
      }
    } cast;
    cast.hits = &hits;
    cast.mask = mask;
    b2.RayCast(&cast, ToB2(start), ToB2(end));
  }
  return hits.Sorted(length);
}

std::vector<RaycastHit2D> RaycastAll(World& world, Vec2 origin, Vec2 direction, float distance,
                                     uint32_t mask) {
  return LinecastAll(world, origin, origin + direction.Normalized() * distance, mask);
}

std::vector<RaycastHit2D> CircleCastAll(World& world, Vec2 origin, float radius, Vec2 direction,
                                        float distance, uint32_t mask) {
  b2World& b2 = Box2dOf(world);
  const Vec2 dir = direction.Normalized();
  const Vec2 end = origin + dir * distance;
  b2AABB box;
  // Covers the circle at both ends of the sweep: radius 1 moved 5 to the right from (0, 0) gives
  // (-1, -1) to (6, 1).
  box.lowerBound = {std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
  box.upperBound = {std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform at_origin(ToB2(origin), b2Rot(0));
  Hits hits;
  for (b2Fixture* f : FixturesIn(b2, box, mask)) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    Collider2D* c = ColliderOf(f);
    // Overlap is tested first because Box2D's shape cast reports no hit for shapes that overlap at
    // the start.
    if (b2TestOverlap(f->GetShape(), 0, &circle, 0, xf, at_origin)) {
      // Already touching: the hit is where the shape comes closest to the centre.
      b2DistanceInput in;
      in.proxyA.Set(f->GetShape(), 0);
      in.proxyB.Set(&circle, 0);
      in.transformA = xf;
      in.transformB = at_origin;
      in.useRadii = false;
      b2SimplexCache cache;
      // b2Distance reads the cache as a starting guess; a count of 0 tells it there is none.
      cache.count = 0;
      b2DistanceOutput out;
      b2Distance(&out, &cache, &in);
      const Vec2 point = FromB2(out.pointA);
      const Vec2 away = (origin - point).Normalized();
      // When the centre lies on the closest point there is no direction away from it, so the
      // normal faces back along the sweep.
      hits.Add({c, point, away == Vec2{} ? -dir : away, 0, 0});
      continue;
    }
    if (distance <= 0) continue;
    b2ShapeCastInput in;
    in.proxyA.Set(f->GetShape(), 0);
    in.proxyB.Set(&circle, 0);
    in.transformA = xf;
    in.transformB = at_origin;
    // Just the circle moves, so lambda is the fraction of the sweep: 0.5 on a distance of 10 is a
    // hit after 5.
    in.translationB = ToB2(dir * distance);
    b2ShapeCastOutput out;
    if (b2ShapeCast(&out, &in) && out.lambda <= 1) {
      hits.Add({c, FromB2(out.point), FromB2(out.normal), out.lambda, 0});
    }
  }
  return hits.Sorted(distance);
}

// Where colliders lie over each other, the tree's order decides which one is returned; use
// OverlapPointAll when that matters.
Collider2D* OverlapPoint(World& world, Vec2 point, uint32_t mask) {
  for (b2Fixture* f : FixturesIn(Box2dOf(world), Around(point, kPointProbe), mask)) {
    if (f->TestPoint(ToB2(point))) return ColliderOf(f);
  }
  return nullptr;
}

std::vector<Collider2D*> OverlapPointAll(World& world, Vec2 point, uint32_t mask) {
  std::vector<b2Fixture*> inside;
  for (b2Fixture* f : FixturesIn(Box2dOf(world), Around(point, kPointProbe), mask)) {
    if (f->TestPoint(ToB2(point))) inside.push_back(f);
  }
  return Unique(inside);
}

std::vector<Collider2D*> OverlapCircleAll(World& world, Vec2 center, float radius, uint32_t mask) {
  b2CircleShape circle;
  circle.m_radius = radius;
  const b2Transform at_center(ToB2(center), b2Rot(0));
  std::vector<b2Fixture*> touching;
  for (b2Fixture* f : FixturesIn(Box2dOf(world), Around(center, radius), mask)) {
    // The corners of the query box reach beyond the circle, so the bounds alone would let in
    // shapes that it does not touch.
    if (b2TestOverlap(f->GetShape(), 0, &circle, 0, f->GetBody()->GetTransform(), at_center)) {
      touching.push_back(f);
    }
  }
  return Unique(touching);
}

}  // namespace engine::Physics2D
