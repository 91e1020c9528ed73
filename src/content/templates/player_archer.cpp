/*
 * Builds the player's archer for the single-player battle and for both sides of a duel. One path
 * serves all of them: the duel variants of the components are held through references to their
 * base types, so most fields are filled in once for either mode. The rig comes first, then the
 * held weapons and the nocked arrow's effects, then the controller and aiming components that are
 * linked to those nodes. The held weapons and the effect lookup are also offered as functions of
 * their own.
 */
#include "content/templates/player_archer.hpp"

#include "content/art/weapon_art.hpp"
#include "content/templates/archer_rig.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/weapon_change_animation.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "content/tuning/weapon_tuning.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "game/battle/PlantedLegs.hpp"
#include "game/battle/PlayerAimingBow.hpp"
#include "game/battle/PlayerAlignment.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/duel/PlayerAimingBow_TwoPlayer.hpp"
#include "game/duel/PlayerAimingShuriken_TwoPLayers.hpp"
#include "game/duel/PlayerAimingSpear_TwoPlayers.hpp"
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"
#include "game/weapons/PlayerAimingShuriken.hpp"
#include "game/weapons/PlayerAimingSpear.hpp"

namespace content {
namespace {
using engine::GameObject;

// The drawing hand at the end of the forearm.
constexpr float kHandY = -1.2f;
// The hand holds the axe near the butt, so the axe's centre is this far ahead of it.
constexpr float kAxeGrip = 0.6f;
// Held weapons draw over the head, as the bow does.
constexpr int kHeldOrder = 7;

}  // namespace

// Hangs a hand node on the right forearm and puts the three weapons and their start points under
// it. Weapons and start points are siblings, so hiding or moving a weapon leaves its start point
// in place.
HeldWeapons AddHeldWeapons(RigBuilder& rig, const ArcherRig& r) {
  GameObject& hand = rig.Node("hand", *r.r_arm_part, {0, kHandY, 0});
  // Turned back by the arm's ready angle, which cancels the arm's rotation in that pose and leaves
  // the weapons pointing along the aim.
  hand.transform().SetLocalRotation(-kThrowReadyArm);
  HeldWeapons held{};

  held.spear = &rig.Node("spear", hand, {0, 0, 0});
  rig.Sprite(*held.spear, art::SpearShaft(), kHeldOrder);
  rig.Sprite(rig.Node("spear_blade", *held.spear, {2.05f, 0, 0}), art::SpearBlade(), kHeldOrder);
  // The box is 4.6 long and centred on the hand, so it reaches 2.3 each way and takes in the
  // blade's origin at 2.05.
  rig.LoosePiece<engine::BoxCollider2D>(*held.spear, [](engine::BoxCollider2D& c) { c.SetSize({4.6f, 0.14f}); });
  held.spear_point = &rig.Node("spear_point", hand, {0, 0, 0});

  held.shuriken = &rig.Node("shuriken", hand, {0, 0, 0});
  rig.Sprite(*held.shuriken, art::Shuriken(), kHeldOrder);
  rig.LoosePiece<engine::CircleCollider2D>(*held.shuriken, [](engine::CircleCollider2D& c) { c.SetRadius(0.4f); });
  held.shuriken_point = &rig.Node("shuriken_aiming_start_point", hand, {0, 0, 0});

  // With its centre 0.6 ahead and a box 1.8 long, the axe spans from 0.3 behind the hand to 1.5 in
  // front of it.
  held.axe = &rig.Node("axe", hand, {kAxeGrip, 0, 0});
  rig.Sprite(*held.axe, art::AxeHandle(), kHeldOrder);
  rig.Sprite(rig.Node("axe_head", *held.axe, {0, 0, 0}), art::AxeHead(), kHeldOrder);
  rig.LoosePiece<engine::BoxCollider2D>(*held.axe, [](engine::BoxCollider2D& c) { c.SetSize({1.8f, 0.16f}); });
  held.axe_point = &rig.Node("axe_aiming_start_point", hand, {kAxeGrip, 0, 0});

  // Deactivating a weapon's node also hides its children, so the blade and the axe head need no
  // call of their own.
  for (GameObject* weapon : {held.spear, held.shuriken, held.axe}) weapon->SetActive(false);
  return held;
}

namespace {
// Sets the links that the spear and shuriken aiming have in common. It is a template, so it works
// on any type with these field names; the controller and the animator must already exist.
template <class Aiming>
void LinkThrower(Aiming& aiming, const ArcherRig& r, game::PlayerWeaponController& controller,
                 engine::Animator& animator) {
  aiming.player_weapon_controller = &controller;
  aiming.r_arm_part = r.r_arm_part;
  aiming.head = r.head;
  aiming.body = r.body;
  aiming.anim = &animator;
}
}  // namespace

// Every archer is placed at kPlayerX here, the right duel player included, so a caller that wants
// another spot has to move the root afterwards.
GameObject& BuildPlayerArcher(engine::World& world, const PlayerArcherSetup& setup) {
  const bool duel = setup.duel_player != 0;
  GameObject& root = world.CreateObject("Player");
  root.transform().SetPosition({tuning::kPlayerX, tuning::kFeetY, 0});
  // The right player of a duel is the whole archer mirrored: poses, clips and held pieces stay
  // those of the left one.
  const bool mirrored = setup.duel_player == 2;
  // A scale of -1 on x flips everything parented below the root. The aiming components are told
  // separately through their mirrored flags.
  if (mirrored) root.transform().SetLocalScale({-1, 1, 1});
  RigBuilder rig(world);
  const ArcherRig r = BuildArcherRig(rig, root, {art::PlayerOutfit()});
  // A throw turns the body with the aim; the legs keep standing.
  r.legs->gameObject().AddComponent<game::PlantedLegs>().body = r.body_rgd;
  const HeldWeapons held = AddHeldWeapons(rig, r);
  // Must come before the duel's effect list is collected below, which searches the arrow for these
  // nodes.
  AddNockedArrowEffects(world, *r.arrow);

  game::PlayerAimingBow& aiming = duel ? root.AddComponent<game::PlayerAimingBow_TwoPlayer>()
                                       : root.AddComponent<game::PlayerAimingBow>();
  aiming.mirrored = mirrored;
  LinkAimingRig(aiming, r);
  aiming.bullets = setup.bullets;
  aiming.power_bullets = setup.power_bullets;
  aiming.base_arrow_holding_time = tuning::kPowerHoldFirst;
  aiming.second_base_arrow_holding_time = tuning::kPowerHoldSecond;
  game::PlayerWeaponController& controller =
      duel ? root.AddComponent<game::PlayerWeaponController_TwoPlayers>() : root.AddComponent<game::PlayerWeaponController>();
  const auto& audio = world.System<engine::AudioSystem>();
  if (const engine::ClipLibrary* library = audio.library()) {
    controller.launching_arrow_sound = library->FindGroup("launching_arrow_sound");
  }
  controller.body = r.body;
  controller.head = r.head;
  controller.bow = r.bow;
  // NockedArrowEffectsOf reads this field, so it has to be set before the duel block; otherwise
  // the list would come back empty.
  controller.arrow = r.arrow;
  controller.spear = held.spear;
  controller.shuriken = held.shuriken;
  controller.axe = held.axe;
  controller.R_arm_spr_rnd = r.r_arm_sprite;
  auto& animator = root.AddComponent<engine::Animator>(WeaponChangeAnimation());
  animator.SetEnabled(false);  // the aiming code drives the rig while the bow is in hand
  controller.anim = &animator;
  aiming.player_weapon_controller = &controller;
  if (duel) {
    // The cast is valid because the same duel flag chose the two-player type when the controller
    // was added.
    auto& duel_controller = static_cast<game::PlayerWeaponController_TwoPlayers&>(controller);
    duel_controller.player_number = setup.duel_player;
    duel_controller.arrow_effects = NockedArrowEffectsOf(root);
  }

  game::PlayerAimingSpear& spear = duel ? root.AddComponent<game::PlayerAimingSpear_TwoPlayers>()
                                        : root.AddComponent<game::PlayerAimingSpear>();
  game::PlayerAimingShuriken& shuriken = duel ? root.AddComponent<game::PlayerAimingShuriken_TwoPLayers>()
                                              : root.AddComponent<game::PlayerAimingShuriken>();
  spear.mirrored = shuriken.mirrored = mirrored;
  LinkThrower(spear, r, controller, animator);
  // Despite the field's name, this is the marker where the spear leaves the hand; the spear itself
  // goes into the next field.
  spear.arrow = held.spear_point;
  spear.spear = held.spear;
  spear.base_arrow_holding_time = tuning::kSpearPowerHoldFirst;
  spear.second_base_arrow_holding_time = tuning::kSpearPowerHoldSecond;
  // One component handles both the shuriken and the axe, so it receives both weapons and both
  // start points.
  LinkThrower(shuriken, r, controller, animator);
  shuriken.shuriken_aiming_start_point = held.shuriken_point;
  shuriken.shuriken = held.shuriken;
  shuriken.axe = held.axe;
  shuriken.axe_aiming_start_point = held.axe_point;

  if (!duel) root.AddComponent<game::PlayerAlignment>();
  return root;
}

// Finds the effects by node name and keeps a slot for each of the six kinds: "arrow_effect_3"
// lands at index 2, and a missing node leaves a null entry so that later kinds do not shift.
// Without a controller or an arrow the result is empty, so check the size before indexing.
std::vector<engine::Ref<GameObject>> NockedArrowEffectsOf(GameObject& player) {
  std::vector<engine::Ref<GameObject>> effects;
  // Asks for the base type, so the lookup has to match a duel's derived controller as well.
  const auto* controller = player.GetComponent<game::PlayerWeaponController>();
  if (!controller || !controller->arrow) return effects;
  for (int kind = 1; kind <= 6; ++kind) {
    std::string name = "arrow_effect_";
    name += std::to_string(kind);
    engine::Transform* effect = controller->arrow->transform().Find(name);
    effects.emplace_back(effect ? &effect->gameObject() : nullptr);
  }
  return effects;
}

}  // namespace content
