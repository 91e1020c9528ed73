/*
 * Checks on each fixed step whether the particles have stopped; an object without a particle
 * system stays.
 */
#include "game/battle/ParticleController.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/particle_system.hpp"

namespace game {

void ParticleController::FixedUpdate() {
  auto* particles = gameObject().GetComponent<engine::ParticleSystem>();
  if (particles && particles->isStopped()) world().Destroy(&gameObject());
}

}  // namespace game
