/*
 * The removal covers the whole game object, not only this component.
 */
#include "game/weapons/EnergySphere.hpp"

#include "engine/core/world.hpp"

namespace game {

void EnergySphere::Start() { world().Destroy(&gameObject(), life_time); }

}  // namespace game
