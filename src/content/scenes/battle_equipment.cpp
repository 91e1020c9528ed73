/*
 * Creates the battle's gear objects and ties them to the player. AddPlayerEquipment fills the
 * picture lists and creates the snowfall, switched off, for its Snow component to hold.
 * LinkEquipment is a separate step, since it needs both the equipment and a player that already
 * carries its weapons. AddEquipmentSprites makes an independent object with picture lists for
 * bows, spears and shurikens.
 */
#include "content/scenes/battle_equipment.hpp"

#include "content/art/gear_art.hpp"
#include "engine/scene/particle_system.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/gear/Snow.hpp"
#include "game/weapons/PlayerAimingShuriken.hpp"
#include "game/weapons/PlayerAimingSpear.hpp"

namespace content {
namespace {
using engine::GameObject;
using Sprites = game::PlayerEquipment::Sprites;

// The position in the list is the gear id, so two lists made from the same kind match up:
// spears[2] and spears_blade[2] belong to the same spear. A count of 0 gives an empty list.
Sprites Every(art::GearKind kind, art::SpritePtr (*look)(int)) {
  Sprites list;
  for (int id = 0; id < art::GearCount(kind); ++id) list.push_back(look(id));
  return list;
}

// Flakes drift down over the whole field, in front of the scenery and behind the banners.
constexpr engine::Vec3 kBattleEquipmentSnowTop{0, 17, 0};
constexpr engine::Vec2 kBattleEquipmentSnowWidth{64, 1};
constexpr int kSnowOrder = 20;

// Without a child name it looks on the node itself. An empty node, a missing child or a missing
// renderer gives null, so the linked fields may be null.
engine::SpriteRenderer* RendererOf(const engine::Ref<GameObject>& node, const char* child = nullptr) {
  if (!node) return nullptr;
  if (!child) return node->GetComponent<engine::SpriteRenderer>();
  engine::Transform* part = node->transform().Find(child);
  return part ? part->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

GameObject& AddSnowfall(engine::World& world) {
  engine::ParticleSettings s;
  s.looping = true;
  // At these lifetimes and speeds a flake covers between 2 × 9 = 18 and 3.5 × 12 = 42 units.
  s.startLifetime = {9, 12};
  s.startSpeed = {2, 3.5f};
  s.startSize = {0.12f, 0.32f};
  s.startColor = engine::Color{1, 1, 1, 0.85f};
  s.rateOverTime = 45;
  // At 45 flakes a second living 9 to 12 seconds, about 405 to 540 are alive at once, so the cap
  // leaves room. Raising the rate or the lifetime may call for a higher cap.
  s.maxParticles = 700;
  s.shape.area = engine::EmitterArea::kBox;
  s.shape.boxSize = kBattleEquipmentSnowWidth;
  s.shape.angle = -90;
  s.shape.spread = 30;
  // Flakes already in the air keep their own course if the emitter is moved.
  s.simulationSpace = engine::SimulationSpace::kWorld;
  GameObject& flakes = world.CreateObject("snow");
  flakes.transform().SetPosition(kBattleEquipmentSnowTop);
  flakes.AddComponent<engine::ParticleSystem>(s).sortingOrder = kSnowOrder;
  // No snow falls until something activates this object.
  flakes.SetActive(false);
  return flakes;
}

game::PlayerEquipment& AddPlayerEquipment(engine::World& world) {
  GameObject& root = world.CreateObject("PlayerEquipment");
  auto& equipment = root.AddComponent<game::PlayerEquipment>();
  using art::GearKind;
  equipment.bows = Every(GearKind::Bow, art::BowLook);
  equipment.spears = Every(GearKind::Spear, art::SpearShaftLook);
  equipment.spears_blade = Every(GearKind::Spear, art::SpearBladeLook);
  equipment.shurikens = Every(GearKind::Shuriken, art::ShurikenLook);
  GiveAxePictures(equipment);
  root.AddComponent<game::Snow>().snow = &AddSnowfall(world);
  return equipment;
}

// Sets handles and heads together so that both lists stay matched by id.
void GiveAxePictures(game::PlayerEquipment& equipment) {
  equipment.axes = Every(art::GearKind::Axe, art::AxeHandleLook);
  equipment.axes_head = Every(art::GearKind::Axe, art::AxeHeadLook);
}

// The lookups happen once, so call this after the player's weapons and components are in place.
// Without a weapon controller it returns early and leaves the equipment as it was, health and
// aiming links included.
void LinkEquipment(game::PlayerEquipment& equipment, GameObject& player) {
  const auto* controller = player.GetComponent<game::PlayerWeaponController>();
  if (!controller) return;
  equipment.player_head = controller->head;
  equipment.player_bow_spr_rnd = RendererOf(controller->bow);
  equipment.player_spear_spr_rnd = RendererOf(controller->spear);
  equipment.player_spears_blade_spr_rnd = RendererOf(controller->spear, "spear_blade");
  equipment.player_shuriken_spr_rnd = RendererOf(controller->shuriken);
  equipment.player_axe_spr_rnd = RendererOf(controller->axe);
  equipment.player_axe_head_spr_rnd = RendererOf(controller->axe, "axe_head");
  equipment.player_hp = player.GetComponent<game::PlayerHPD>();
  equipment.player_aiming_spear = player.GetComponent<game::PlayerAimingSpear>();
  equipment.player_aiming_shuriken = player.GetComponent<game::PlayerAimingShuriken>();
}

game::EquipmentSprites& AddEquipmentSprites(engine::World& world) {
  auto& sprites = world.CreateObject("EquipmentSprites").AddComponent<game::EquipmentSprites>();
  using art::GearKind;
  sprites.bows = Every(GearKind::Bow, art::BowLook);
  sprites.spears = Every(GearKind::Spear, art::SpearShaftLook);
  sprites.spears_blade = Every(GearKind::Spear, art::SpearBladeLook);
  sprites.shurikens = Every(GearKind::Shuriken, art::ShurikenLook);
  return sprites;
}

}  // namespace content
