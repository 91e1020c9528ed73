/*
 * Builds the thrown weapons as object templates and registers them, with their icons, under
 * numbered resource paths. A template only holds an item number; running it creates a tagged root
 * with a rigid body, adds colliders, sprites and child nodes, and last fills in the game
 * controller with pointers to those parts and the item's tuning values. The controllers therefore
 * depend on the builders for their wiring, and the parts have to exist before the controller
 * fields are set. Looks come from the art functions and numbers from the tuning lists, both picked
 * by the same item number.
 */
#include "content/templates/weapon_templates.hpp"

#include <array>
#include <string>
#include <utility>

#include "content/art/gear_art.hpp"
#include "content/art/weapon_art.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/blast_templates.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "content/tuning/weapon_tuning.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/battle/DamageTypes.hpp"
#include "game/gear/Numbered.hpp"
#include "game/weapons/AxeController.hpp"
#include "game/weapons/ShurikenController.hpp"

namespace content {
namespace {
using engine::GameObject;
using game::Numbered;
using engine::Vec2;

constexpr int kShaftOrder = 2, kHeadOrder = 3, kBloodOrder = 4;

// The spear's trigger covers its front half up to the tip; at full force it moves half a unit a
// step, so 1.6 units never skip a zone.
constexpr Vec2 kSpearTriggerSize{1.6f, 0.26f};
// With the size above, the trigger runs from 1.55 - 0.8 = 0.75 to 1.55 + 0.8 = 2.35 along the
// shaft, ending just behind the point node at 2.4. Move these values together if the spear's
// length changes.
constexpr Vec2 kSpearTriggerOffset{1.55f, 0};
constexpr float kWeaponTemplatesSpearBladeX = 2.05f, kWeaponTemplatesSpearTipX = 2.4f;

// The shuriken's own outline, a little inside the star's points.
constexpr float kStarRadius = 0.42f;

// The axe's cutting edge, just outside the drawn edge so that the probe crosses what the edge
// meets; and the trigger round its head, a little larger than the solid head that bounces.
constexpr Vec2 kEdgeStart{1.16f, 0.63f}, kEdgeEnd{0.6f, 0.99f};
// As the art draws a double axe's lower bit.
constexpr float kLowerBitX = 0.6f, kLowerBitScale = 0.8f;

// The power spears glow as the power bows whose blasts they carry.
constexpr int kFireBow = 1, kIceBow = 2;

// Tag and layer are set here, before any child exists, because WeaponChild copies both from its
// parent at the moment it runs. Changing them on the root later leaves the children with the old
// values.
GameObject& WeaponProjectile(engine::World& world, const char* name, const char* layer) {
  GameObject& root = world.CreateObject(name);
  root.tag = "Arrow";
  root.layer = engine::Layers::NameToLayer(layer);
  // The launch speed follows from this mass: 202 x 0.02 = 4.04, so a force F held for one 0.02 s
  // step gives F x 0.02 / 4.04 = F / 202. A different mass here would make the weapon fly off the
  // aimed path.
  root.AddComponent<engine::Rigidbody2D>().SetMass(tuning::kPlayerProjectileMass);
  return root;
}

GameObject& WeaponChild(engine::World& world, GameObject& parent, const char* name, Vec2 at) {
  GameObject& node = world.CreateObject(name, &parent.transform());
  node.transform().SetLocalPosition({at, 0});
  node.tag = parent.tag;  // hit zones and boundaries ask a child whose projectile it is
  node.layer = parent.layer;
  return node;
}

// Tuning lists are by item number; an id outside its list plays as item 0.
template <typename T, std::size_t N>
const T& Stat(const std::array<T, N>& list, int id) {
  // The lower bound is tested first, so -1 never reaches the cast to an unsigned index. The result
  // refers into the list itself, so the list must outlive it, and it needs at least one entry for
  // the fallback.
  return id >= 0 && id < static_cast<int>(N) ? list[static_cast<std::size_t>(id)] : list[0];
}

// Returns the renderer so that a builder can hand its address to the controller, which keeps it as
// a plain pointer. The sprite is moved in, so the caller's copy is used up.
engine::SpriteRenderer& WeaponSprite(GameObject& node, art::SpritePtr sprite, int order) {
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.sortingOrder = order;
  return renderer;
}

// Shared by the ordinary and the power spear, which differ in the object's name and in what
// PowerSpearTemplate sets afterwards.
GameObject& BuildSpear(engine::World& world, const std::string& name, int id) {
  GameObject& root = WeaponProjectile(world, name.c_str(), "arrow");
  auto& trigger = root.AddComponent<engine::BoxCollider2D>();
  trigger.SetSize(kSpearTriggerSize);
  trigger.SetOffset(kSpearTriggerOffset);
  trigger.SetTrigger(true);
  WeaponSprite(root, art::SpearShaftLook(id), kShaftOrder);
  GameObject& blade = WeaponChild(world, root, "blade", {kWeaponTemplatesSpearBladeX, 0});
  auto& blade_sprite = WeaponSprite(blade, art::SpearBladeLook(id), kHeadOrder);
  GameObject& point = WeaponChild(world, root, "point", {kWeaponTemplatesSpearTipX, 0});
  GameObject& blood = WeaponChild(world, root, "blood", {kWeaponTemplatesSpearBladeX, 0});
  WeaponSprite(blood, art::SpearBlood(), kBloodOrder);
  // The blood is built with the spear but starts hidden; the controller gets its pointer below and
  // so can show it without creating anything in flight.
  blood.SetActive(false);

  auto& spear = root.AddComponent<game::ArrowControllerD>();
  spear.isSpear = true;
  spear.blade = &blade;
  spear.point = &point;
  spear.blade_spr_rnd = &blade_sprite;
  spear.blood = &blood;
  spear.damage = Stat(tuning::kSpearDamage, id);
  return root;
}

GameObject& BuildShuriken(engine::World& world, int id) {
  // On the default layer, unlike arrows, so that it meets other projectiles and ricochets.
  GameObject& root = WeaponProjectile(world, "shuriken", "Default");
  std::vector<Vec2> outline;
  // Eight corners 45 degrees apart make a regular octagon: i = 0 gives (0.42, 0) and i = 4 gives
  // (-0.42, 0). Being nearly round, it meets things at almost the same distance however far the
  // star has spun.
  for (int i = 0; i < 8; ++i) outline.push_back(engine::math::Rotate({kStarRadius, 0}, 45.0f * i));
  auto& collider = root.AddComponent<engine::PolygonCollider2D>();
  collider.SetPoints(outline);
  collider.SetTrigger(true);
  auto& star = root.AddComponent<game::ShurikenController>();
  star.spr_rnd = &WeaponSprite(root, art::ShurikenLook(id), kHeadOrder);
  const tuning::ShurikenStats& stats = Stat(tuning::kShurikens, id);
  star.damage = stats.damage;
  star.damage_type = stats.damage_type;
  star.is_heavy_shuriken = stats.heavy;
  // The damage type in the tuning row decides the extras: an explosive star gets a blast template
  // to run later, a burning one gets its flame built now as part of the object, and other types
  // leave both fields as they were.
  if (stats.damage_type == game::damage_types::kExplosive) star.explosion = BlastTemplate(BlastKind::plain);
  if (stats.damage_type == game::damage_types::kFire) star.particle_on_arrow = &AddStuckFlame(world, root, {0, 0});
  return root;
}

// The second bit of a double axe hangs below the handle, a smaller mirror of the first.
Vec2 LowerBit(Vec2 q) { return {kLowerBitX + (q.x - kLowerBitX) * kLowerBitScale, -q.y * kLowerBitScale}; }

// The child sits at the root's origin, so the outline is in the axe's own coordinates. It must
// stay outside both the solid head and the probe: near y = 0.62 the head reaches x = 1.08, the
// probe starts at 1.16 and this trigger reaches 1.22.
engine::PolygonCollider2D& EdgeTrigger(engine::World& world, GameObject& root, const char* name, bool lower) {
  std::vector<Vec2> edge = {{0.35f, 0}, {0.85f, 0}, {0.95f, 0.25f}, {1.22f, 0.62f}, {1.02f, 0.92f}, {0.6f, 1.04f},
                            {0.3f, 0.86f}, {0.42f, 0.4f}};
  if (lower) {
    for (Vec2& q : edge) q = LowerBit(q);
  }
  auto& strike = WeaponChild(world, root, name, {0, 0}).AddComponent<engine::PolygonCollider2D>();
  strike.SetPoints(edge);
  strike.SetTrigger(true);
  return strike;
}

// The hilt and head colliders are not made triggers, unlike the edge children. They are passed to
// the controller separately, so it can tell a hit by the handle from one by the blade.
GameObject& BuildAxe(engine::World& world, int id) {
  GameObject& root = WeaponProjectile(world, "axe", "arrow");
  auto& hilt = root.AddComponent<engine::PolygonCollider2D>();
  hilt.SetPoints({{-0.95f, -0.07f}, {0.8f, -0.07f}, {0.8f, 0.07f}, {-0.95f, 0.07f}});
  WeaponSprite(root, art::AxeHandleLook(id), kShaftOrder);

  GameObject& blade = WeaponChild(world, root, "blade", {0, 0});
  auto& head = blade.AddComponent<engine::PolygonCollider2D>();
  head.SetPoints({{0.42f, 0.05f}, {0.78f, 0.05f}, {0.86f, 0.3f}, {1.08f, 0.62f}, {0.95f, 0.8f}, {0.62f, 0.9f},
                  {0.4f, 0.78f}, {0.5f, 0.42f}});
  auto& head_sprite = WeaponSprite(blade, art::AxeHeadLook(id), kHeadOrder);
  EdgeTrigger(world, root, "edge", false);

  auto& axe = root.AddComponent<game::AxeController>();
  const tuning::AxeStats& stats = Stat(tuning::kAxes, id);
  axe.damage = stats.damage;
  axe.is_breaks_helmet = stats.breaks_helmet;
  axe.hilt_polygon_collider = &hilt;
  axe.blade_polygon_collider = &head;
  axe.blade = &blade;
  axe.blade_spr_rnd = &head_sprite;
  axe.point_start = &WeaponChild(world, root, "point_start", kEdgeStart);
  axe.point_end = &WeaponChild(world, root, "point_end", kEdgeEnd);
  if (stats.two_blades) {
    EdgeTrigger(world, root, "edge_2", true);
    axe.use_two_blades = true;
    // Passing the probe ends through LowerBit keeps them in step with the mirrored trigger: (1.16,
    // 0.63) becomes x = 0.6 + 0.56 x 0.8 = 1.048, y = -0.504.
    axe.point_start_2 = &WeaponChild(world, root, "point_start_2", LowerBit(kEdgeStart));
    axe.point_end_2 = &WeaponChild(world, root, "point_end_2", LowerBit(kEdgeEnd));
  }
  return root;
}

}  // namespace

// The number is captured by value, so the template can run long after this call, and each run
// builds a separate spear.
engine::ObjectTemplate SpearTemplate(int id) {
  return [id](engine::World& w) -> GameObject& { return BuildSpear(w, "spear", id); };
}

engine::ObjectTemplate PowerSpearTemplate(int id) {
  return [id](engine::World& w) -> GameObject& {
    GameObject& root = BuildSpear(w, "p_spear", id);
    // BuildSpear adds this controller to the root, which is why the result is used without a null
    // test. The spear keeps its ordinary tuned damage; only the damage type and the blast are
    // changed.
    auto& spear = *root.GetComponent<game::ArrowControllerD>();
    spear.damage_type = game::damage_types::kExplosive;
    // A number other than the ice spear's gets the fire blast. The glow in RegisterWeaponResources
    // is chosen by the same test, so change both together.
    spear.explosion = BlastTemplate(id == tuning::kIceSpear ? BlastKind::ice : BlastKind::fire);
    return root;
  };
}

engine::ObjectTemplate ShurikenTemplate(int id) {
  return [id](engine::World& w) -> GameObject& { return BuildShuriken(w, id); };
}

engine::ObjectTemplate AxeTemplate(int id) {
  return [id](engine::World& w) -> GameObject& { return BuildAxe(w, id); };
}

std::vector<std::shared_ptr<const engine::VectorSprite>> ArrowKindIcons() {
  std::vector<std::shared_ptr<const engine::VectorSprite>> icons;
  // The bound is inclusive, giving seven icons for kinds 0 to 6, added in order so that the index
  // equals the kind.
  for (int kind = 0; kind <= 6; ++kind) icons.push_back(art::ArrowKindIcon(kind));
  return icons;
}

void RegisterWeaponResources(engine::Resources& resources) {
  using art::GearKind;
  // The loops run over the art counts, not the lengths of the tuning lists. An item with a look
  // but no tuning row is still registered and takes item 0's values through Stat.
  for (int id = 0; id < art::kSpearCount; ++id) resources.RegisterTemplate(Numbered("Prefabs/Spears/spear_", id), SpearTemplate(id));
  for (int id = 0; id < art::kShurikenCount; ++id) {
    resources.RegisterTemplate(Numbered("Prefabs/Shurikens/shuriken_", id), ShurikenTemplate(id));
  }
  for (int id = 0; id < art::kAxeCount; ++id) resources.RegisterTemplate(Numbered("Prefabs/Axes/axe_", id), AxeTemplate(id));
  for (int id : {tuning::kFireSpear, tuning::kIceSpear}) {
    resources.RegisterTemplate(Numbered("Prefabs/Spears/PowerSpears/p_spear_", id), PowerSpearTemplate(id));
    const engine::Color glow = PowerShotOf(id == tuning::kIceSpear ? kIceBow : kFireBow).glow;
    resources.RegisterTemplate(Numbered("Prefabs/Spears/Effects/PAAE_", id), ArmedGlowTemplate(glow));
  }
  // The icons are made here at registration, while the weapons above are stored as templates and
  // built when run.
  for (auto [kind, path] : {std::pair{GearKind::Spear, "Prefabs/Spears/Icons/spear_"},
                            std::pair{GearKind::Shuriken, "Prefabs/Shurikens/Icons/shuriken_"},
                            std::pair{GearKind::Axe, "Prefabs/Axes/Icons/axe_"}}) {
    for (int id = 0; id < art::GearCount(kind); ++id) {
      resources.Register<engine::VectorSprite>(Numbered(path, id), art::GearIcon(kind, id));
    }
  }
}

}  // namespace content
