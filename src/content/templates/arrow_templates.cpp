/*
 * Builds the player's arrows as templates, functions that create a fresh object in whichever world
 * they are given. A kind or a power bow is first turned into an ArrowLook, and BuildArrow then
 * adds the controller, blast, glow and flame to the bare shaft from BuildArrowParts. The shaft
 * comes first because the controller keeps pointers to its blade, point and trail. The same looks
 * also dress the nocked arrow, so its hidden effects match the glow of the arrow that flies.
 */
#include "content/templates/arrow_templates.hpp"

#include <string>

#include "content/art/character_art.hpp"
#include "content/art/palette.hpp"
#include "content/templates/blast_templates.hpp"
#include "content/templates/particle_recipes.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/trail_renderer.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/battle/DamageTypes.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;

// The trigger covers the front of the shaft up to the tip: a full-power arrow moves half a unit
// a step, so 0.9 units of length never skips a zone.
constexpr engine::Vec2 kArrowTemplatesColliderSize{0.9f, 0.22f};
// Centred at 0.8, the 0.9 of length runs from x = 0.35 to 1.25, just behind the tip at 1.27. These
// numbers have to move together if the arrow changes length.
constexpr engine::Vec2 kArrowTemplatesColliderOffset{0.8f, 0};
constexpr float kArrowTemplatesBladeX = 1.1f, kArrowTemplatesTipX = 1.27f, kTailX = -1.2f;
// The other draw orders here are offsets from the shaft's: the flying smoke is at 1, behind it,
// while the nocked arrow's companions at 5 and its glow at 7 lie in front of the blade.
constexpr int kArrowTemplatesArrowOrder = 2, kArrowTemplatesBladeOrder = 3;

struct ArrowLook {
  int damage_type;
  float damage;
  Color trail;
  // A glow of particles following special arrows; none for the ordinary one.
  std::optional<Color> glow;
  BlastKind blast = BlastKind::plain;  // left where an explosive one strikes
};

// Kinds 0 and 5 share the ordinary damage and trail and have no glow. Anything outside 1 to 6
// falls to type 0, so an unknown number still gives an ordinary arrow. No case names a blast, so
// it stays plain.
ArrowLook LookForKind(int kind) {
  switch (kind) {
    case 1: return {1, tuning::kSpecialArrowDamage, Color::Rgb(255, 140, 40, 0.6f), Color::Rgb(255, 120, 30)};
    case 2: return {2, tuning::kSpecialArrowDamage, Color::Rgb(150, 220, 255, 0.6f), Color::Rgb(170, 230, 255)};
    case 3: return {3, tuning::kSpecialArrowDamage, Color::Rgb(120, 220, 90, 0.6f), Color::Rgb(110, 210, 70)};
    case 4: return {4, tuning::kSpecialArrowDamage, Color::Rgb(255, 210, 120, 0.6f), Color::Rgb(255, 200, 90)};
    case 5: return {5, tuning::kArrowDamage, kPlainArrowTrail, std::nullopt};
    case 6: return {6, tuning::kSpecialArrowDamage, Color::Rgb(220, 180, 255, 0.6f), Color::Rgb(200, 150, 255)};
    default: return {0, tuning::kArrowDamage, kPlainArrowTrail, std::nullopt};
  }
}

engine::ParticleSettings Glow(Color color) {
  engine::ParticleSettings s;
  s.looping = true;
  s.startLifetime = {0.25f, 0.45f};
  s.startSpeed = {0.2f, 0.8f};
  s.startSize = {0.18f, 0.32f};
  s.startColor = color;
  s.rateOverTime = 40;
  s.shape.spread = 360;
  // World space leaves particles where they were emitted, so a flying arrow drags a wake instead
  // of carrying a cloud along. At 40 a second and up to 0.45 s of life, about 18 are alive at once
  // at the most.
  s.simulationSpace = engine::SimulationSpace::kWorld;
  s.colorOverLifetime.keys = {{0, Color{1, 1, 1, 0.9f}}, {1, Color{1, 1, 1, 0}}};
  return s;
}

GameObject& BuildArrow(engine::World& world, const std::string& name, const ArrowLook& look) {
  const ArrowParts parts = BuildArrowParts(world, name, look.trail);
  GameObject& root = *parts.root;
  auto& arrow = root.AddComponent<game::ArrowControllerD>();
  arrow.blade = parts.blade;
  arrow.point = parts.point;
  arrow.blade_spr_rnd = parts.blade_sprite;
  arrow.damage_type = look.damage_type;
  arrow.damage = look.damage;
  arrow.trail = parts.trail;
  arrow.trail_is_active = true;
  // Only an explosive arrow gets a blast; for other damage types look.blast is ignored.
  if (look.damage_type == game::damage_types::kExplosive) arrow.explosion = BlastTemplate(look.blast);
  if (look.glow) {
    // The smoke has an object of its own so that it can go without taking the arrow with it. The
    // delete flag is set only where there is smoke to delete.
    GameObject& smoke = world.CreateObject("smoke", &root.transform());
    smoke.AddComponent<engine::ParticleSystem>(Glow(*look.glow)).sortingOrder = kArrowTemplatesArrowOrder - 1;
    arrow.smoke = &smoke;
    arrow.delete_smoke_after_stack = true;
  }
  if (look.damage_type == game::damage_types::kFire) arrow.particle_on_arrow = &AddStuckFlame(world, root, {kArrowTemplatesBladeX, 0});
  return root;
}
}  // namespace

engine::ParticleSystem& AddStuckFlame(engine::World& world, GameObject& projectile, engine::Vec2 at) {
  GameObject& flame = world.CreateObject("particle_on_arrow", &projectile.transform());
  flame.transform().SetLocalPosition({at, 0});
  // A small tongue of the body's flames: a player sees at once that the enemy burns.
  engine::ParticleSettings fire = Flames(24, {0.3f, 0.3f}, 0);
  fire.startSize = {0.45f, 0.85f};
  fire.startSpeed = {0.5f, 1.4f};
  // Emits nothing on creation: the returned system has to be played by whoever holds it. An
  // arrow's controller receives it as particle_on_arrow.
  fire.playOnAwake = false;
  auto& particles = flame.AddComponent<engine::ParticleSystem>(fire);
  particles.sortingOrder = kEffectOrder;
  return particles;
}

ArrowParts BuildArrowParts(engine::World& world, const std::string& name, Color trail_color) {
  GameObject& root = world.CreateObject(name);
  root.tag = "Arrow";
  root.layer = engine::Layers::NameToLayer("arrow");
  auto& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetMass(tuning::kPlayerProjectileMass);
  auto& collider = root.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(kArrowTemplatesColliderSize);
  collider.SetOffset(kArrowTemplatesColliderOffset);
  collider.SetTrigger(true);
  auto& sprite = root.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = art::Arrow();
  sprite.sortingOrder = kArrowTemplatesArrowOrder;

  GameObject& blade = world.CreateObject("blade", &root.transform());
  blade.transform().SetLocalPosition({kArrowTemplatesBladeX, 0, 0});
  auto& blade_sprite = blade.AddComponent<engine::SpriteRenderer>();
  blade_sprite.sprite = art::ArrowHead();
  blade_sprite.sortingOrder = kArrowTemplatesBladeOrder;
  blade.tag = "Arrow";  // zones ask the blade whose projectile hit them
  GameObject& point = world.CreateObject("point", &root.transform());
  point.transform().SetLocalPosition({kArrowTemplatesTipX, 0, 0});

  GameObject& tail = world.CreateObject("trail", &root.transform());
  tail.transform().SetLocalPosition({kTailX, 0, 0});
  auto& trail = tail.AddComponent<engine::TrailRenderer>();
  trail.time = 0.25f;
  trail.startWidth = 0.12f;
  trail.endWidth = 0;
  trail.startColor = trail_color;
  // The same hue at zero alpha, so the trail thins out without shifting towards another colour.
  trail.endColor = Color{trail_color.r, trail_color.g, trail_color.b, 0};
  return {&root, &blade, &point, &blade_sprite, &trail};
}

std::vector<GameObject*> AddNockedArrowEffects(engine::World& world, GameObject& nocked_arrow) {
  // The triple arrow shows its two companions faintly beside the nocked one.
  constexpr float kCompanionsApart = 0.32f;
  constexpr Color kCompanion{1, 1, 1, 0.5f};
  std::vector<GameObject*> effects;
  // Must run in order without skipping a kind, as an effect is found by its position. Of these six
  // only kind 5 has no glow, so it alone takes the companion branch.
  for (int kind = 1; kind <= 6; ++kind) {
    std::string name = "arrow_effect_";
    name += std::to_string(kind);
    GameObject& effect = world.CreateObject(name, &nocked_arrow.transform());
    const ArrowLook look = LookForKind(kind);
    if (look.glow) {
      effect.transform().SetLocalPosition({kArrowTemplatesBladeX, 0, 0});
      effect.AddComponent<engine::ParticleSystem>(Glow(*look.glow)).sortingOrder = kArrowTemplatesArrowOrder + 5;
    } else {
      for (float y : {kCompanionsApart, -kCompanionsApart}) {
        GameObject& companion = world.CreateObject("companion", &effect.transform());
        companion.transform().SetLocalPosition({0, y, 0});
        auto& sprite = companion.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = art::Arrow();
        sprite.color = kCompanion;
        sprite.sortingOrder = kArrowTemplatesArrowOrder + 3;
      }
    }
    effect.SetActive(false);
    effects.push_back(&effect);
  }
  return effects;
}

std::vector<engine::ObjectTemplate> ArrowTemplates() {
  std::vector<engine::ObjectTemplate> templates;
  for (int kind = 0; kind <= 6; ++kind) {
    // The number is captured by value, since the template can run long after the loop variable is
    // gone. The ordinary arrow is included, so here the index equals the kind.
    templates.push_back([kind](engine::World& w) -> GameObject& {
      return BuildArrow(w, "arrow_" + std::to_string(kind), LookForKind(kind));
    });
  }
  return templates;
}

std::vector<engine::ObjectTemplate> PowerArrowTemplates() {
  std::vector<engine::ObjectTemplate> templates;
  for (int bow = 1; bow <= 6; ++bow) {
    const PowerShot shot = PowerShotOf(bow);
    // The damage type is explosive for all six bows, which makes BuildArrow attach shot.blast;
    // fire, ice or poison comes from that blast and not from the arrow's type. Entries start at
    // bow 1, so bow 4 is entry 3.
    const ArrowLook look{game::damage_types::kExplosive, tuning::kSpecialArrowDamage, shot.glow, shot.glow, shot.blast};
    templates.push_back([bow, look](engine::World& w) -> GameObject& {
      return BuildArrow(w, "power_arrow_" + std::to_string(bow), look);
    });
  }
  return templates;
}

}  // namespace content
