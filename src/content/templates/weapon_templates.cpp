#include "content/templates/weapon_templates.hpp"

#include <string>
#include <utility>

#include "content/art/gear_art.hpp"
#include "content/art/weapon_art.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "content/tuning/weapon_tuning.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/weapons/AxeController.hpp"
#include "game/weapons/ShurikenController.hpp"

namespace content {
namespace {
using engine::GameObject;
using engine::Vec2;

constexpr int kShaftOrder = 2, kHeadOrder = 3, kBloodOrder = 4;

// The spear's trigger covers its front half up to the tip; at full force it moves half a unit a
// step, so 1.6 units never skip a zone.
constexpr Vec2 kSpearTriggerSize{1.6f, 0.26f};
constexpr Vec2 kSpearTriggerOffset{1.55f, 0};
constexpr float kSpearBladeX = 2.05f, kSpearTipX = 2.4f;

// The shuriken's own outline, a little inside the star's points.
constexpr float kStarRadius = 0.42f;

// The axe's cutting edge, just outside the drawn edge so that the probe crosses what the edge
// meets; and the trigger round its head, a little larger than the solid head that bounces.
constexpr Vec2 kEdgeStart{1.16f, 0.63f}, kEdgeEnd{0.6f, 0.99f};

GameObject& Projectile(engine::World& world, const char* name, const char* layer) {
  GameObject& root = world.CreateObject(name);
  root.tag = "Arrow";
  root.layer = engine::Layers::NameToLayer(layer);
  root.AddComponent<engine::Rigidbody2D>().SetMass(tuning::kPlayerProjectileMass);
  return root;
}

GameObject& Child(engine::World& world, GameObject& parent, const char* name, Vec2 at) {
  GameObject& node = world.CreateObject(name, &parent.transform());
  node.transform().SetLocalPosition({at, 0});
  node.tag = parent.tag;  // hit zones and boundaries ask a child whose projectile it is
  node.layer = parent.layer;
  return node;
}

engine::SpriteRenderer& Sprite(GameObject& node, art::SpritePtr sprite, int order) {
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

GameObject& BuildSpear(engine::World& world) {
  GameObject& root = Projectile(world, "spear", "arrow");
  auto& trigger = root.AddComponent<engine::BoxCollider2D>();
  trigger.SetSize(kSpearTriggerSize);
  trigger.SetOffset(kSpearTriggerOffset);
  trigger.SetTrigger(true);
  Sprite(root, art::SpearShaft(), kShaftOrder);
  GameObject& blade = Child(world, root, "blade", {kSpearBladeX, 0});
  auto& blade_sprite = Sprite(blade, art::SpearBlade(), kHeadOrder);
  GameObject& point = Child(world, root, "point", {kSpearTipX, 0});
  GameObject& blood = Child(world, root, "blood", {kSpearBladeX, 0});
  Sprite(blood, art::SpearBlood(), kBloodOrder);
  blood.SetActive(false);

  auto& spear = root.AddComponent<game::ArrowControllerD>();
  spear.isSpear = true;
  spear.blade = &blade;
  spear.point = &point;
  spear.blade_spr_rnd = &blade_sprite;
  spear.blood = &blood;
  spear.damage = tuning::kSpearDamage;
  return root;
}

GameObject& BuildShuriken(engine::World& world) {
  // On the default layer, unlike arrows, so that it meets other projectiles and ricochets.
  GameObject& root = Projectile(world, "shuriken", "Default");
  std::vector<Vec2> outline;
  for (int i = 0; i < 8; ++i) outline.push_back(engine::math::Rotate({kStarRadius, 0}, 45.0f * i));
  auto& collider = root.AddComponent<engine::PolygonCollider2D>();
  collider.SetPoints(outline);
  collider.SetTrigger(true);
  auto& star = root.AddComponent<game::ShurikenController>();
  star.spr_rnd = &Sprite(root, art::Shuriken(), kHeadOrder);
  star.damage = tuning::kShurikenDamage;
  return root;
}

GameObject& BuildAxe(engine::World& world) {
  GameObject& root = Projectile(world, "axe", "arrow");
  auto& hilt = root.AddComponent<engine::PolygonCollider2D>();
  hilt.SetPoints({{-0.95f, -0.07f}, {0.8f, -0.07f}, {0.8f, 0.07f}, {-0.95f, 0.07f}});
  Sprite(root, art::AxeHandle(), kShaftOrder);

  GameObject& blade = Child(world, root, "blade", {0, 0});
  auto& head = blade.AddComponent<engine::PolygonCollider2D>();
  head.SetPoints({{0.42f, 0.05f}, {0.78f, 0.05f}, {0.86f, 0.3f}, {1.08f, 0.62f}, {0.95f, 0.8f}, {0.62f, 0.9f},
                  {0.4f, 0.78f}, {0.5f, 0.42f}});
  auto& head_sprite = Sprite(blade, art::AxeHead(), kHeadOrder);
  GameObject& edge = Child(world, root, "edge", {0, 0});
  auto& strike = edge.AddComponent<engine::PolygonCollider2D>();
  strike.SetPoints({{0.35f, 0}, {0.85f, 0}, {0.95f, 0.25f}, {1.22f, 0.62f}, {1.02f, 0.92f}, {0.6f, 1.04f},
                    {0.3f, 0.86f}, {0.42f, 0.4f}});
  strike.SetTrigger(true);

  auto& axe = root.AddComponent<game::AxeController>();
  axe.damage = tuning::kAxeDamage;
  axe.hilt_polygon_collider = &hilt;
  axe.blade_polygon_collider = &head;
  axe.blade = &blade;
  axe.blade_spr_rnd = &head_sprite;
  axe.point_start = &Child(world, root, "point_start", kEdgeStart);
  axe.point_end = &Child(world, root, "point_end", kEdgeEnd);
  return root;
}
}  // namespace

engine::ObjectTemplate SpearTemplate() { return BuildSpear; }
engine::ObjectTemplate ShurikenTemplate() { return BuildShuriken; }
engine::ObjectTemplate AxeTemplate() { return BuildAxe; }

std::vector<std::shared_ptr<const engine::VectorSprite>> ArrowKindIcons() {
  std::vector<std::shared_ptr<const engine::VectorSprite>> icons;
  for (int kind = 0; kind <= 6; ++kind) icons.push_back(art::ArrowKindIcon(kind));
  return icons;
}

void RegisterWeaponResources(engine::Resources& resources) {
  resources.RegisterTemplate("Prefabs/Spears/spear_0", SpearTemplate());
  resources.RegisterTemplate("Prefabs/Shurikens/shuriken_0", ShurikenTemplate());
  resources.RegisterTemplate("Prefabs/Axes/axe_0", AxeTemplate());
  using art::GearKind;
  for (auto [kind, path] : {std::pair{GearKind::Spear, "Prefabs/Spears/Icons/spear_"},
                            std::pair{GearKind::Shuriken, "Prefabs/Shurikens/Icons/shuriken_"},
                            std::pair{GearKind::Axe, "Prefabs/Axes/Icons/axe_"}}) {
    for (int id = 0; id < art::GearCount(kind); ++id) {
      resources.Register<engine::VectorSprite>(path + std::to_string(id), art::GearIcon(kind, id));
    }
  }
}

}  // namespace content
