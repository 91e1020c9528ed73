/*
 * Works through contact events in order, telling side a and then side b of each. The receivers are
 * listed before the first handler runs and checked again one by one, since a handler may destroy
 * or disable what comes later. The events are taken by value, so handlers cannot change the list
 * being walked.
 */
#include "engine/physics/contact_dispatch.hpp"

#include "engine/physics/rigidbody2d.hpp"

namespace engine {

namespace {

// Holds Refs rather than plain pointers, so a component that is gone by its turn can be skipped.
std::vector<Ref<Component>> Receivers(const Collider2D& self) {
  std::vector<Ref<Component>> out;
  for (const auto& c : self.gameObject().components()) out.emplace_back(c.get());
  const Rigidbody2D* rb = self.attachedRigidbody();
  if (rb && &rb->gameObject() != &self.gameObject()) {
    for (const auto& c : rb->gameObject().components()) out.emplace_back(c.get());
  }
  return out;
}

void Deliver(Collider2D& self, Collider2D& other, const ContactEvent& event, bool self_is_a) {
  if (self.gameObject().isDestroying()) return;
  const auto receivers = Receivers(self);
  if (event.trigger) {
    for (const auto& r : receivers) {
      if (r && r->isActiveAndEnabled() && !r->gameObject().isDestroying())
        r->OnTriggerEnter2D(other);
    }
    return;
  }
  Collision2D collision;
  collision.collider = &other;
  collision.otherCollider = &self;
  // Box2D's normal points from a to b; each side gets it pointing at itself.
  for (const ContactPoint2D& p : event.points) {
    // With a normal of (1, 0), side a receives (-1, 0) and side b (1, 0).
    collision.contacts.push_back({p.point, self_is_a ? -p.normal : p.normal});
  }
  collision.relativeVelocity =
      self_is_a ? event.velocity_b - event.velocity_a : event.velocity_a - event.velocity_b;
  for (const auto& r : receivers) {
    if (r && r->isActiveAndEnabled() && !r->gameObject().isDestroying())
      r->OnCollisionEnter2D(collision);
  }
}

}  // namespace

void DispatchContacts(std::vector<ContactEvent> events) {
  for (const ContactEvent& event : events) {
    Collider2D* a = event.a.get();
    Collider2D* b = event.b.get();
    // A handler of an earlier event may have destroyed either collider.
    if (!a || !b) continue;
    if (a->gameObject().isDestroying() || b->gameObject().isDestroying()) continue;
    Deliver(*a, *b, event, true);
    Deliver(*b, *a, event, false);
  }
}

}  // namespace engine
