#pragma once
// The fireball thrown by the flying enemy (and later the mages): a burning ball that goes off in
// a fire blast on the player or where the player's projectile shoots it down.
#include "engine/core/resources.hpp"

namespace content {

engine::ObjectTemplate FireballTemplate();
// The ice mage's: the same ball, blue, that goes off in an ice blast and freezes the player.
engine::ObjectTemplate IceFireballTemplate();

}  // namespace content
