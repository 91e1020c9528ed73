#pragma once
// Finds trigger contacts by overlap at the end of each step, in the poses the step left.
// Box2D alone falls short twice: it tests sensors at the start of the next step (a fast arrow
// would be reported a step further on, past a thin target), and it makes no contact at all
// unless one body is dynamic, yet a trigger carried by a kinematic body must still notice
// kinematic and static colliders (a carried blade reaching kinematic hit zones, a probe entering
// a removal zone). So pairs with a dynamic body come from Box2D's candidate list and are tested
// here; triggers of non-dynamic bodies query their neighbours themselves.
#include <unordered_set>
#include <vector>

#include "engine/physics/contact_tracker.hpp"

class b2World;
class b2Fixture;

namespace engine {

class TriggerOverlaps {
 public:
  explicit TriggerOverlaps(ContactTracker& tracker) : tracker_(tracker) {}

  void Update(b2World& world, const std::vector<Collider2D*>& colliders);
  void Forget(const Collider2D& collider);

 private:
  void CheckBox2dCandidates(b2World& world);
  void CheckNonDynamicTriggers(b2World& world, const std::vector<Collider2D*>& colliders);
  void Test(b2Fixture& a, int child_a, b2Fixture& b, int child_b);

  ContactTracker& tracker_;
  std::unordered_set<ColliderPair, ColliderPairHash> overlapping_;
  std::unordered_set<ColliderPair, ColliderPairHash> found_;  // this step's, while it is built
  std::vector<b2Fixture*> candidates_;
};

}  // namespace engine
