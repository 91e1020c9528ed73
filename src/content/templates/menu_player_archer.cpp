/*
 * Assembles the player's archer for the menu battle on one root object: the shared rig, the held
 * weapons, one aiming component each for bow, spear and shuriken, and the weapon controller with
 * its animator. The parts are built before the components that refer to them, and the links from
 * the aiming components back to the controller are made last, once it exists. The caller gets a
 * struct of pointers to the pieces it may need later.
 */
#include "content/templates/menu_player_archer.hpp"

#include "content/templates/menu_battle_templates.hpp"
#include "content/templates/weapon_change_animation.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "content/tuning/menu_battle_tuning.hpp"
#include "engine/audio/audio_system.hpp"
#include "game/battle/PlantedLegs.hpp"
#include "game/menu_battle/PlayerAimingBow_0.hpp"
#include "game/menu_battle/PlayerAimingShuriken_0.hpp"
#include "game/menu_battle/PlayerAimingSpear_0.hpp"
#include "game/menu_battle/PlayerWeaponController_0.hpp"

namespace content {

MenuPlayerArcher BuildMenuPlayerArcher(engine::World& world) {
  engine::GameObject& root = world.CreateObject("MenuPlayer");
  root.transform().SetPosition({tuning::kMenuPlayerX, tuning::kFeetY, 0});
  RigBuilder rig(world);
  // Root and rig are filled at once; the held weapons and the three component pointers are
  // placeholders that the steps below replace before the struct is returned.
  MenuPlayerArcher made{
      &root, BuildArcherRig(rig, root, {art::PlayerOutfit()}), {}, nullptr, nullptr, nullptr};
  const ArcherRig& r = made.rig;
  // A throw turns the body with the aim; the legs keep standing.
  r.legs->gameObject().AddComponent<game::PlantedLegs>().body = r.body_rgd;
  // Has to follow the rig, because the weapons hang from a hand node that is added to its right
  // forearm.
  made.held = AddHeldWeapons(rig, r);

  auto& bow = root.AddComponent<game::PlayerAimingBow_0>();
  LinkAimingRig(bow, r);
  bow.bullets = {MenuArrowTemplate()};
  made.spear = &root.AddComponent<game::PlayerAimingSpear_0>();
  // The throw starts from a marker node on the hand, not from the spear itself. The marker is the
  // spear's sibling, so it stays active while the spear is hidden.
  made.spear->trajectory_start_pos = made.held.spear_point;
  made.shuriken = &root.AddComponent<game::PlayerAimingShuriken_0>();
  made.shuriken->trajectory_start_pos = made.held.shuriken_point;

  auto& controller = root.AddComponent<game::PlayerWeaponController_0>();
  // With no clip library the launching sound is left unset and the rest of the setup goes on.
  if (const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library()) {
    controller.launching_arrow_sound = library->FindGroup("launching_arrow_sound");
  }
  controller.body = r.body;
  controller.head = r.head;
  controller.bow = r.bow;
  controller.arrow = r.arrow;
  controller.spear = made.held.spear;
  controller.shuriken = made.held.shuriken;
  controller.axe = made.held.axe;
  controller.R_arm_spr_rnd = r.r_arm_sprite;
  auto& animator = root.AddComponent<engine::Animator>(MenuWeaponChangeAnimation());
  animator.SetEnabled(false);  // the bow's aiming drives the rig while the bow is in hand
  controller.anim = &animator;
  bow.player_weapon_controller = &controller;
  made.spear->player_weapon_controller = &controller;
  made.shuriken->player_weapon_controller = &controller;
  made.controller = &controller;
  return made;
}

}  // namespace content
