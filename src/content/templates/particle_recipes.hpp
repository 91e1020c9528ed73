#pragma once
// The particle settings the battle's effects are made of, and the one-shot effect object that
// removes itself once its particles are gone.
#include "content/art/character_art.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/scene/particle_system.hpp"

namespace content {

// Effects draw over the characters and their weapons.
inline constexpr int kEffectOrder = 9;

// One burst of `count` particles fanned over `spread` degrees, fading out in world space.
engine::ParticleSettings Burst(int count, engine::Color color, engine::FloatRange speed, float spread, float gravity);
// Flames rising from a box for `duration` seconds (looping when `duration` is 0).
engine::ParticleSettings Flames(float rate, engine::Vec2 box, float duration);

engine::ObjectTemplate OneShot(const char* name, engine::ParticleSettings settings);

// A small flying thing's look: its sprite, and a trail behind it that fades out in `time`.
void AddTrailedSprite(engine::GameObject& object, art::SpritePtr sprite, int order, float time, float width,
                      engine::Color color);

}  // namespace content
