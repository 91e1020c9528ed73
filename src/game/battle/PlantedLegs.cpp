/*
 * Late in the frame, puts the legs at the hips' position plus the local offset stored in Awake.
 * The offset is added unrotated, so turning hips do not swing the legs.
 */
#include "game/battle/PlantedLegs.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void PlantedLegs::Awake() { rest_offset_ = transform().localPosition(); }

void PlantedLegs::LateUpdate() {
  const engine::Transform* hips = transform().parent();
  if (!hips || !body || body->bodyType() != engine::BodyType::kKinematic) return;
  const engine::Vec3 at = hips->position();
  transform().SetPosition({at.x + rest_offset_.x, at.y + rest_offset_.y, transform().position().z});
  transform().SetRotation(transform().root()->rotation());
}

}  // namespace game
