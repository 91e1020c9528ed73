#pragma once
// The flying imp: it darts about the upper field and throws fireballs. Built with hit zones,
// health and a ragdoll so it can be shot like any enemy; no wave sends it yet.
#include "engine/core/resources.hpp"

namespace content {

engine::ObjectTemplate FlyingEnemyTemplate();

}  // namespace content
