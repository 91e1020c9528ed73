#pragma once
// The fireball thrown by the flying enemy (and later the mages): a burning ball that goes off in
// a fire blast on the player or where the player's projectile shoots it down.
#include "engine/core/resources.hpp"

namespace content {

engine::ObjectTemplate FireballTemplate();

}  // namespace content
