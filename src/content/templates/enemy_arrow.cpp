/*
 * Builds the two projectiles enemies launch, an arrow and a spear, from the same three helpers. A
 * root carries the rigid body, the trigger box and the shaft sprite, and two children mark the
 * blade and the tip along its x axis. ArrowControllerD then receives pointers to those children,
 * so they are created before its fields are filled. Shape, sprites, damage and the spear flag are
 * what set the two apart.
 */
#include "content/templates/enemy_arrow.hpp"

#include "content/art/character_art.hpp"
#include "content/art/weapon_art.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/ArrowControllerD.hpp"

namespace content {
namespace {
// As the player's arrows: 0.9 units of trigger ahead of the centre never skips a zone.
constexpr engine::Vec2 kColliderSize{0.9f, 0.22f};
// The box spans x from 0.8 - 0.45 = 0.35 to 0.8 + 0.45 = 1.25, just short of the tip at 1.27. Move
// the tip and the box together, or hits will register away from the drawn point.
constexpr engine::Vec2 kColliderOffset{0.8f, 0};
constexpr float kBladeX = 1.1f, kTipX = 1.27f;
constexpr int kArrowOrder = 2, kBladeOrder = 3;
// The spear's trigger covers its front half up to the tip, as the player's spear's does.
constexpr engine::Vec2 kSpearColliderSize{1.6f, 0.26f};
// Here the box runs from 1.55 - 0.8 = 0.75 to 2.35, again 0.05 short of the tip at 2.4.
constexpr engine::Vec2 kSpearColliderOffset{1.55f, 0};
constexpr float kSpearBladeX = 2.05f, kSpearTipX = 2.4f;

// The root's origin is the reference for the collider offset and the children's positions, so a
// longer projectile only needs other numbers. The tag and layer are set here once for both kinds.
engine::GameObject& Projectile(engine::World& world, const char* name, engine::Vec2 size, engine::Vec2 offset) {
  engine::GameObject& root = world.CreateObject(name);
  root.tag = "e_arrow";
  root.layer = engine::Layers::NameToLayer("arrow");
  root.AddComponent<engine::Rigidbody2D>().SetMass(tuning::kEnemyProjectileMass);
  auto& collider = root.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(size);
  collider.SetOffset(offset);
  // As a trigger the projectile reports overlaps and is not stopped by the shape it meets; what a
  // hit does is left to the controller.
  collider.SetTrigger(true);
  return root;
}

// Places the node on the root's x axis, so it turns and travels with the projectile.
engine::GameObject& Child(engine::World& world, engine::GameObject& root, const char* name, float x) {
  engine::GameObject& node = world.CreateObject(name, &root.transform());
  node.tag = "e_arrow";  // zones ask the blade whose projectile hit them
  node.transform().SetLocalPosition({x, 0, 0});
  return node;
}

// Returns the renderer so that the caller can keep its address, which the blade needs and the
// shaft does not.
engine::SpriteRenderer& Sprite(engine::GameObject& node, art::SpritePtr sprite, int order) {
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return renderer;
}
}  // namespace

engine::ObjectTemplate EnemyArrowTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = Projectile(world, "enemy_arrow", kColliderSize, kColliderOffset);
    Sprite(root, art::Arrow(), kArrowOrder);
    engine::GameObject& blade = Child(world, root, "blade", kBladeX);
    auto& blade_sprite = Sprite(blade, art::ArrowHead(), kBladeOrder);
    // Has no sprite: it only marks where the tip is, 0.17 ahead of the blade's origin.
    engine::GameObject& point = Child(world, root, "point", kTipX);

    auto& arrow = root.AddComponent<game::ArrowControllerD>();
    arrow.blade = &blade;
    arrow.point = &point;
    arrow.blade_spr_rnd = &blade_sprite;
    arrow.damage = tuning::kEnemyArrowDamage;
    return root;
  };
}

engine::ObjectTemplate EnemySpearTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = Projectile(world, "enemy_spear", kSpearColliderSize, kSpearColliderOffset);
    Sprite(root, art::SpearShaft(), kArrowOrder);
    engine::GameObject& blade = Child(world, root, "blade", kSpearBladeX);
    auto& blade_sprite = Sprite(blade, art::SpearBlade(), kBladeOrder);
    auto& spear = root.AddComponent<game::ArrowControllerD>();
    // The same controller drives both projectiles, and this flag is what tells it that it has a
    // spear.
    spear.isSpear = true;
    spear.blade = &blade;
    // The child belongs to the world, so keeping its address is fine though no local name holds
    // it.
    spear.point = &Child(world, root, "point", kSpearTipX);
    spear.blade_spr_rnd = &blade_sprite;
    spear.damage = tuning::kEnemySpearDamage;
    return root;
  };
}

}  // namespace content
