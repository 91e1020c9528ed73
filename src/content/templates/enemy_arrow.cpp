#include "content/templates/enemy_arrow.hpp"

#include "content/art/character_art.hpp"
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
constexpr engine::Vec2 kColliderOffset{0.8f, 0};
constexpr float kBladeX = 1.1f, kTipX = 1.27f;
constexpr int kArrowOrder = 2, kBladeOrder = 3;
}  // namespace

engine::ObjectTemplate EnemyArrowTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& root = world.CreateObject("enemy_arrow");
    root.tag = "e_arrow";
    root.layer = engine::Layers::NameToLayer("arrow");
    root.AddComponent<engine::Rigidbody2D>().SetMass(tuning::kEnemyProjectileMass);
    auto& collider = root.AddComponent<engine::BoxCollider2D>();
    collider.SetSize(kColliderSize);
    collider.SetOffset(kColliderOffset);
    collider.SetTrigger(true);
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art::Arrow();
    sprite.sortingOrder = kArrowOrder;

    engine::GameObject& blade = world.CreateObject("blade", &root.transform());
    blade.tag = "e_arrow";  // zones ask the blade whose projectile hit them
    blade.transform().SetLocalPosition({kBladeX, 0, 0});
    auto& blade_sprite = blade.AddComponent<engine::SpriteRenderer>();
    blade_sprite.sprite = art::ArrowHead();
    blade_sprite.sortingOrder = kBladeOrder;
    engine::GameObject& point = world.CreateObject("point", &root.transform());
    point.transform().SetLocalPosition({kTipX, 0, 0});

    auto& arrow = root.AddComponent<game::ArrowControllerD>();
    arrow.blade = &blade;
    arrow.point = &point;
    arrow.blade_spr_rnd = &blade_sprite;
    arrow.damage = tuning::kEnemyArrowDamage;
    return root;
  };
}

}  // namespace content
