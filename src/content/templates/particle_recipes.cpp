/*
 * Supplies the settings for particle bursts and flames, and wraps such settings into a template
 * for a self-removing effect object. The recipes only fill in a settings value and touch no world;
 * objects appear when the template is run. A separate helper gives an existing object a sprite
 * with a fading trail.
 */
#include "content/templates/particle_recipes.hpp"

#include "content/art/effect_art.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/trail_renderer.hpp"
#include "game/battle/ParticleController.hpp"

namespace content {
using engine::Color;
using engine::ParticleSettings;

// The steady rate is zero, so the particles come from the single burst at time 0. The 0.1 second
// duration covers emission only: the particles themselves live 0.4 to 0.8 seconds.
ParticleSettings Burst(int count, Color color, engine::FloatRange speed, float spread, float gravity) {
  ParticleSettings s;
  s.looping = false;
  s.duration = 0.1f;
  s.rateOverTime = 0;
  s.bursts = {{0, count}};
  s.startLifetime = {0.4f, 0.8f};
  s.startSpeed = speed;
  s.startSize = {0.12f, 0.26f};
  s.startColor = color;
  s.gravityModifier = gravity;
  s.shape.spread = spread;
  s.simulationSpace = engine::SimulationSpace::kWorld;
  // The keys stay white and change only the alpha: 1 down to 0.8 over the first 70% of life, then
  // quickly to 0. For a particle living 0.8 seconds the quick fade takes the last 0.24.
  s.colorOverLifetime.keys = {{0, Color{1, 1, 1, 1}}, {0.7f, Color{1, 1, 1, 0.8f}}, {1, Color{1, 1, 1, 0}}};
  return s;
}

ParticleSettings Flames(float rate, engine::Vec2 box, float duration) {
  ParticleSettings s;
  // Zero or less means endless flames, and the duration then falls back to 1 so that it stays
  // positive. For example, 2.5 gives one run of 2.5 seconds, while 0 gives a loop of 1.
  s.looping = duration <= 0;
  s.duration = duration > 0 ? duration : 1;
  s.rateOverTime = rate;
  s.startLifetime = {0.45f, 0.85f};
  s.startSpeed = {0.8f, 2.2f};
  s.startSize = {0.9f, 1.6f};
  s.startRotation = {-12, 12};
  s.startColor = {Color::Rgb(255, 236, 120), Color::Rgb(255, 140, 30)};
  // Negative gravity speeds the flames upwards instead of pulling them down.
  s.gravityModifier = -0.12f;
  s.shape.area = engine::EmitterArea::kBox;
  s.shape.boxSize = box;
  s.shape.angle = 90;
  s.shape.spread = 25;
  // In world space, flames already emitted stay where they are when the emitter moves on.
  s.simulationSpace = engine::SimulationSpace::kWorld;
  s.colorOverLifetime.keys = {{0, Color{1, 1, 1, 0.95f}},
                              {0.5f, Color::Rgb(255, 120, 40, 0.85f)},
                              {1, Color::Rgb(120, 30, 20, 0)}};
  s.sizeOverLifetime.keys = {{0, 1}, {1, 0.35f}};
  s.sprite = art::Flame();
  return s;
}

// The settings are copied into the template but the name is kept as a bare pointer, so pass a
// string literal or other lasting text. Settings that loop keep emitting, so a one-shot effect
// needs ones that end.
engine::ObjectTemplate OneShot(const char* name, ParticleSettings settings) {
  return [name, settings](engine::World& w) -> engine::GameObject& {
    engine::GameObject& root = w.CreateObject(name);
    root.AddComponent<engine::ParticleSystem>(settings).sortingOrder = kEffectOrder;
    root.AddComponent<game::ParticleController>();
    return root;
  };
}

void AddTrailedSprite(engine::GameObject& object, art::SpritePtr sprite, int order, float time, float width,
                      Color color) {
  auto& look = object.AddComponent<engine::SpriteRenderer>();
  look.sprite = std::move(sprite);
  look.sortingOrder = order;
  auto& trail = object.AddComponent<engine::TrailRenderer>();
  trail.time = time;
  trail.startWidth = width;
  trail.startColor = color;
  // The same colour with zero alpha, so the tail fades out without shifting towards another hue.
  trail.endColor = Color{color.r, color.g, color.b, 0};
  // One order below the sprite, so the sprite covers the start of its own trail.
  trail.sortingOrder = order - 1;
}

}  // namespace content
