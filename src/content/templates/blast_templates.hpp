#pragma once
// The blasts that explosive projectiles leave where they strike (explosive and power arrows,
// fireballs, and any power spear or shuriken that carries one): an Explosion of the kind with
// its visible blast. A lightning blast is a plain one with its own look and sound.
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"

namespace content {

enum class BlastKind { plain, lightning, fire, ice, poison, black_hole };

engine::ObjectTemplate BlastTemplate(BlastKind kind);

// What each power bow's shot (bow 1 to 6) leaves where it strikes, and the colour the shot and
// the armed bow glow in.
struct PowerShot {
  BlastKind blast;
  engine::Color glow;
};
PowerShot PowerShotOf(int bow_id);

}  // namespace content
