#pragma once
// Turns touching shapes into begin events between colliders: Box2D's solid contacts, and the
// trigger overlaps the engine finds itself. A collider has several shapes at times (a capsule, a
// split polygon), and the engine rebuilds shapes when an object is rescaled, so contacts are
// counted per pair of colliders: the first shape to touch starts the contact, and a contact the
// engine itself broke off (a rebuild, a body type change) is kept for a step so it does not
// begin again.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision2d.hpp"

namespace engine {

struct ColliderPair {
  uint64_t low, high;
  ColliderPair(uint64_t a, uint64_t b) : low(a < b ? a : b), high(a < b ? b : a) {}
  bool operator==(const ColliderPair&) const = default;
  bool Has(uint64_t id) const { return low == id || high == id; }
};

struct ColliderPairHash {
  size_t operator()(const ColliderPair& p) const { return p.low * 0x9E3779B97F4A7C15ull ^ p.high; }
};

struct ContactEvent {
  Ref<Collider2D> a, b;
  bool trigger = false;
  std::vector<ContactPoint2D> points;  // normals from a towards b
  Vec2 velocity_a, velocity_b;
};

class ContactTracker : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Overlaps the engine finds itself count like Box2D's contacts (always as triggers).
  void Begin(Collider2D& a, Collider2D& b);
  void End(ColliderPair pair);

  // While one lives, ending contacts are kept for a step instead of being forgotten.
  class KeepScope {
   public:
    explicit KeepScope(ContactTracker& tracker) : tracker_(tracker) { ++tracker_.keeping_; }
    ~KeepScope() { --tracker_.keeping_; }
    KeepScope(const KeepScope&) = delete;
    KeepScope& operator=(const KeepScope&) = delete;

   private:
    ContactTracker& tracker_;
  };

  // The collider left the simulation: its contacts are over.
  void Forget(const Collider2D& collider);
  // Kept contacts that did not come back during the step are over.
  void EndStep();
  std::vector<ContactEvent> TakeEvents();
  void ClearEvents() { events_.clear(); }

 private:
  struct State {
    int touching = 0;
    bool kept = false;
    long kept_since = 0;
  };
  // True when this begins a contact between the two colliders.
  bool Touch(const Collider2D& a, const Collider2D& b);
  void Release(ColliderPair pair);

  std::unordered_map<ColliderPair, State, ColliderPairHash> pairs_;
  std::vector<ContactEvent> events_;
  int keeping_ = 0;
  long steps_ = 0;
};

}  // namespace engine
