#pragma once
// The player's arrows: one template per arrow kind (0 ordinary to 6) and one per power bow.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/trail_renderer.hpp"

namespace content {

// The shaft every arrow of the player is made of, whatever flies it: tagged "Arrow" on the
// "arrow" layer, the launch contract's body, a trigger over the front of the shaft, the
// sprites, the "blade" and "point" nodes and a trail fading from `trail_color`.
struct ArrowParts {
  engine::GameObject* root;
  engine::GameObject* blade;
  engine::GameObject* point;
  engine::SpriteRenderer* blade_sprite;
  engine::TrailRenderer* trail;
};
ArrowParts BuildArrowParts(engine::World& world, const std::string& name, engine::Color trail_color);
// The faint white trail of arrows that carry no element.
inline constexpr engine::Color kPlainArrowTrail{1, 1, 1, 0.35f};

// The flame a fire projectile leaves burning where it sticks, at `at` on it: still until then,
// and drawn in front of the body it burns in.
engine::ParticleSystem& AddStuckFlame(engine::World& world, engine::GameObject& projectile, engine::Vec2 at);

std::vector<engine::ObjectTemplate> ArrowTemplates();
std::vector<engine::ObjectTemplate> PowerArrowTemplates();

// What the nocked arrow shows while a special kind is chosen, hidden until then: entry k - 1
// for kind k. Each is named "arrow_effect_" followed by its kind.
std::vector<engine::GameObject*> AddNockedArrowEffects(engine::World& world, engine::GameObject& nocked_arrow);

}  // namespace content
