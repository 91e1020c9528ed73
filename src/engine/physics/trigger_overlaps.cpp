#include "engine/physics/trigger_overlaps.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_world.h>

#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/layers.hpp"

namespace engine {

namespace {

bool Dynamic(const b2Body* body) { return body->GetType() == b2_dynamicBody; }

class Candidates : public b2QueryCallback {
 public:
  explicit Candidates(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    out_.push_back(fixture);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

}  // namespace

void TriggerOverlaps::Update(b2World& world, const std::vector<Collider2D*>& colliders) {
  found_.clear();
  std::vector<b2Fixture*> candidates;
  Candidates query(candidates);
  for (Collider2D* trigger : colliders) {
    if (!trigger->isTrigger() || trigger->fixtures_.empty()) continue;
    const b2Body* body = trigger->body_;
    if (Dynamic(body) || !body->IsEnabled()) continue;
    for (b2Fixture* fixture : trigger->fixtures_) {
      candidates.clear();
      world.QueryAABB(&query, fixture->GetAABB(0));
      for (b2Fixture* other_fixture : candidates) {
        Collider2D* other = ColliderOf(other_fixture);
        const b2Body* other_body = other_fixture->GetBody();
        // Pairs with a dynamic body are Box2D's; two bare colliders never meet.
        if (!other || other_body == body || Dynamic(other_body)) continue;
        if (!trigger->rigidbody_ && !other->rigidbody_) continue;
        if (!Layers::Collides(trigger->layer(), other->layer())) continue;
        const ColliderPair pair{trigger->id_, other->id_};
        if (found_.contains(pair)) continue;
        if (!b2TestOverlap(fixture->GetShape(), 0, other_fixture->GetShape(), 0,
                           body->GetTransform(), other_body->GetTransform())) {
          continue;
        }
        found_.insert(pair);
        if (!overlapping_.contains(pair)) tracker_.Begin(*trigger, *other);
      }
    }
  }
  for (const ColliderPair& pair : overlapping_) {
    if (!found_.contains(pair)) tracker_.End(pair);
  }
  overlapping_.swap(found_);
}

void TriggerOverlaps::Forget(const Collider2D& collider) {
  std::erase_if(overlapping_, [&](const ColliderPair& p) { return p.Has(collider.id_); });
}

}  // namespace engine
