/*
 * Breaks up a jointed body in two passes, joints first and then parts, skipping empty references.
 */
#include "game/battle/RagdollShatter.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void ShatterRagdoll(const std::vector<engine::Ref<engine::HingeJoint2D>>& joints,
                    const std::vector<engine::Ref<engine::Rigidbody2D>>& parts, engine::Transform& root,
                    int layer) {
  for (const auto& joint : joints) {
    if (!joint) continue;
    joint->SetEnabled(false);
    // Only objects that carry a joint change layer; a part without one keeps its own.
    joint->gameObject().layer = layer;
  }
  for (const auto& part : parts) {
    if (part) part->transform().SetParent(&root);
  }
}

}  // namespace game
