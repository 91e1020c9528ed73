#pragma once
// What every skill shield does to an enemy arrow that meets it: a reflecting shield sends it
// back the way it came at 0.9 to 1.1 times its speed, a plain one destroys it.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

// Skill shields carry this tag: the player's own arrows and axes stick in "shield" colliders.
inline constexpr const char* kSkillShieldTag = "skill_shield";

// The arrow collider's parent object, or the collider's own when it has none (an enemy arrow's
// collider sits on its root).
engine::GameObject& ArrowObject(engine::Collider2D& arrow);

// Turns the arrow back (returning its body) or destroys it (returning null), with the effect
// of the outcome at the arrow.
engine::Rigidbody2D* TurnBackOrDestroy(engine::Collider2D& arrow, bool reflecting,
                                       const engine::ObjectTemplate& collition_effect,
                                       const engine::ObjectTemplate& collition_effect_2);
// The same for a projectile its caller has found, the effect at the collider that met the shield.
engine::Rigidbody2D* TurnBackOrDestroy(engine::GameObject& projectile, const engine::Transform& at,
                                       bool reflecting, const engine::ObjectTemplate& collition_effect,
                                       const engine::ObjectTemplate& collition_effect_2);

// One of the clips, picked at random, when the sound setting is on.
void PlayImpactSound(engine::World& world,
                     const std::vector<const engine::AudioClip*>& impact_sounds);

}  // namespace game
