#pragma once
// Box2D makes no contact unless one body is dynamic, yet a trigger carried by a kinematic body
// must still notice kinematic and static colliders (a carried blade reaching kinematic hit
// zones, a probe entering a removal zone). Each step this tests the triggers of non-dynamic
// bodies against their non-dynamic neighbours and reports entries and exits to the tracker.
#include <unordered_set>
#include <vector>

#include "engine/physics/contact_tracker.hpp"

class b2World;

namespace engine {

class TriggerOverlaps {
 public:
  explicit TriggerOverlaps(ContactTracker& tracker) : tracker_(tracker) {}

  void Update(b2World& world, const std::vector<Collider2D*>& colliders);
  void Forget(const Collider2D& collider);

 private:
  ContactTracker& tracker_;
  std::unordered_set<ColliderPair, ColliderPairHash> overlapping_;
  std::unordered_set<ColliderPair, ColliderPairHash> found_;  // scratch
};

}  // namespace engine
