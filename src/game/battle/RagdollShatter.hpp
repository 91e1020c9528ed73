#pragma once
// A frozen body that dies falls apart: its joints let go, the loose pieces move to `layer`, and
// every part hangs directly from the character's root.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

void ShatterRagdoll(const std::vector<engine::Ref<engine::HingeJoint2D>>& joints,
                    const std::vector<engine::Ref<engine::Rigidbody2D>>& parts, engine::Transform& root,
                    int layer);

}  // namespace game
