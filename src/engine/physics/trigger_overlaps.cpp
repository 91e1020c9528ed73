/*
 * Builds the set of trigger pairs that overlap now and compares it with the set from the update
 * before. Both searches only propose fixture pairs; Test filters them, checks the exact shapes and
 * begins a pair that is new. Update ends the pairs that were not found again, then keeps the new
 * set for next time.
 */
#include "engine/physics/trigger_overlaps.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include "engine/physics/box2d_bridge.hpp"
#include "engine/physics/layers.hpp"

namespace engine {

namespace {

bool Dynamic(const b2Body* body) {
  return body->GetType() == b2_dynamicBody;
}

class Candidates : public b2QueryCallback {
 public:
  explicit Candidates(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    out_.push_back(fixture);
    // True keeps the query going; false would stop it at the first fixture.
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

}  // namespace

void TriggerOverlaps::Update(b2World& world, const std::vector<Collider2D*>& colliders) {
  found_.clear();
  CheckBox2dCandidates(world);
  CheckNonDynamicTriggers(world, colliders);
  // Runs after both searches, because a pair has ended only when neither of them found it.
  for (const ColliderPair& pair : overlapping_) {
    if (!found_.contains(pair)) tracker_.End(pair);
  }
  // The old set lands in found_ and is cleared at the start of the next update.
  overlapping_.swap(found_);
}

void TriggerOverlaps::CheckBox2dCandidates(b2World& world) {
  // Box2D keeps a contact for every pair whose bounds meet, made at the end of the step.
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    b2Fixture* a = c->GetFixtureA();
    b2Fixture* b = c->GetFixtureB();
    // Meeting bounds do not mean touching shapes, so Test still has to decide.
    if (a->IsSensor() || b->IsSensor()) Test(*a, c->GetChildIndexA(), *b, c->GetChildIndexB());
  }
}

void TriggerOverlaps::CheckNonDynamicTriggers(b2World& world,
                                              const std::vector<Collider2D*>& colliders) {
  Candidates query(candidates_);
  for (Collider2D* trigger : colliders) {
    // A trigger whose shapes were all squashed flat has no fixtures to query with.
    if (!trigger->isTrigger() || trigger->fixtures_.empty()) continue;
    const b2Body* body = trigger->body_;
    if (Dynamic(body) || !body->IsEnabled()) continue;
    for (b2Fixture* fixture : trigger->fixtures_) {
      candidates_.clear();
      // The query compares bounding boxes only. ShapeBuilder makes circles, polygons and edges,
      // which have a single child each, so child 0 is the whole shape.
      world.QueryAABB(&query, fixture->GetAABB(0));
      for (b2Fixture* other : candidates_) {
        // Pairs with a dynamic body came from Box2D's list.
        if (other->GetBody() != body && !Dynamic(other->GetBody())) Test(*fixture, 0, *other, 0);
      }
    }
  }
}

void TriggerOverlaps::Test(b2Fixture& fa, int child_a, b2Fixture& fb, int child_b) {
  Collider2D* a = ColliderOf(&fa);
  Collider2D* b = ColliderOf(&fb);
  if (!a || !b) return;
  // Two bare colliders never meet.
  if (!a->rigidbody_ && !b->rigidbody_) return;
  if (!Layers::Collides(a->layer(), b->layer())) return;
  const ColliderPair pair{a->id_, b->id_};
  // A concave collider has several fixtures and can meet the same neighbour through more than one;
  // the first overlap settles the pair for this step.
  if (found_.contains(pair)) return;
  if (!b2TestOverlap(fa.GetShape(), child_a, fb.GetShape(), child_b, fa.GetBody()->GetTransform(),
                     fb.GetBody()->GetTransform())) {
    return;
  }
  found_.insert(pair);
  // overlapping_ still holds the previous update's pairs here, so a lasting overlap begins only
  // once.
  if (!overlapping_.contains(pair)) tracker_.Begin(*a, *b);
}

// Drops the collider's pairs without calling End. If it still overlaps something at the next
// update, that pair begins anew.
void TriggerOverlaps::Forget(const Collider2D& collider) {
  std::erase_if(overlapping_, [&](const ColliderPair& p) { return p.Has(collider.id_); });
}

}  // namespace engine
