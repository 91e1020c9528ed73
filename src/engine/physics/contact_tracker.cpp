/*
 * Counts the touching fixture pairs of each two colliders, so that colliders made of several
 * fixtures begin contact once. Box2D's callbacks bring solid contacts, Begin and End bring trigger
 * pairs, and both pass through Touch and Release on one shared map. New contacts queue as events
 * until TakeEvents empties the queue.
 */
#include "engine/physics/contact_tracker.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include "engine/physics/box2d_bridge.hpp"

namespace engine {

namespace {

// Trigger pairs are found by overlap after the step instead (see TriggerOverlaps).
bool Solid(const b2Contact* contact) {
  return !contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor();
}

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = ColliderOf(fa);
  Collider2D* b = ColliderOf(fb);
  // Touch comes last because it raises the count; a contact that EndContact would not release must
  // not be counted.
  if (!Solid(contact) || !a || !b || !Touch(*a, *b)) return;
  ContactEvent event{a, b, false, {}, {}, {}};
  event.velocity_a = FromB2(fa->GetBody()->GetLinearVelocity());
  event.velocity_b = FromB2(fb->GetBody()->GetLinearVelocity());
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
    event.points.push_back({FromB2(manifold.points[i]), FromB2(manifold.normal)});
  }
  events_.push_back(std::move(event));
}

void ContactTracker::EndContact(b2Contact* contact) {
  const Collider2D* a = ColliderOf(contact->GetFixtureA());
  const Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (Solid(contact) && a && b) Release({a->id_, b->id_});
}

void ContactTracker::Begin(Collider2D& a, Collider2D& b) {
  if (Touch(a, b)) events_.push_back({&a, &b, true, {}, {}, {}});
}

void ContactTracker::End(ColliderPair pair) {
  Release(pair);
}

bool ContactTracker::Touch(const Collider2D& a, const Collider2D& b) {
  State& state = pairs_[{a.id_, b.id_}];
  // Three touching fixture pairs count 1, 2, 3 and only the first begins; a kept pair that touches
  // again resumes silently.
  const bool begins = ++state.touching == 1 && !state.kept;
  state.kept = false;
  return begins;
}

void ContactTracker::Release(ColliderPair pair) {
  auto it = pairs_.find(pair);
  // A pair already forgotten is ignored, and one with other fixtures still touching goes on.
  if (it == pairs_.end() || it->second.touching <= 0 || --it->second.touching > 0) return;
  if (keeping_ > 0) {
    it->second.kept = true;
    it->second.kept_since = steps_;
  } else {
    pairs_.erase(it);
  }
}

void ContactTracker::Forget(const Collider2D& collider) {
  std::erase_if(pairs_, [&](const auto& entry) { return entry.first.Has(collider.id_); });
}

void ContactTracker::EndStep() {
  std::erase_if(pairs_, [&](const auto& entry) {
    const State& s = entry.second;
    // A pair kept while steps_ is 5 survives that EndStep and is dropped by the next, unless it
    // touches again.
    return s.kept && s.touching <= 0 && s.kept_since < steps_;
  });
  ++steps_;
}

std::vector<ContactEvent> ContactTracker::TakeEvents() {
  std::vector<ContactEvent> out;
  out.swap(events_);
  return out;
}

}  // namespace engine
