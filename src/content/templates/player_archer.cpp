#include "content/templates/player_archer.hpp"

#include "content/templates/archer_rig.hpp"
#include "content/templates/weapon_change_animation.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "engine/audio/audio_system.hpp"
#include "game/battle/PlayerAimingBow.hpp"
#include "game/battle/PlayerAlignment.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/weapons/PlayerAimingShuriken.hpp"
#include "game/weapons/PlayerAimingSpear.hpp"

namespace content {

using engine::GameObject;

GameObject& BuildPlayerArcher(engine::World& world, const PlayerArcherSetup& setup) {
  GameObject& root = world.CreateObject("Player");
  root.transform().SetPosition({tuning::kPlayerX, tuning::kFeetY, 0});
  RigBuilder rig(world);
  const ArcherRig r = BuildArcherRig(rig, root, {art::PlayerOutfit()});

  auto& aiming = root.AddComponent<game::PlayerAimingBow>();
  LinkAimingRig(aiming, r);
  aiming.bullets = setup.bullets;
  aiming.power_bullets = setup.power_bullets;
  aiming.base_arrow_holding_time = tuning::kPowerHoldFirst;
  aiming.second_base_arrow_holding_time = tuning::kPowerHoldSecond;
  root.AddComponent<game::PlayerAimingSpear>();
  root.AddComponent<game::PlayerAimingShuriken>();

  auto& controller = root.AddComponent<game::PlayerWeaponController>();
  const auto& audio = world.System<engine::AudioSystem>();
  if (const engine::ClipLibrary* library = audio.library()) {
    controller.launching_arrow_sound = library->FindGroup("launching_arrow_sound");
  }
  controller.body = r.body;
  controller.head = r.head;
  controller.bow = r.bow;
  controller.arrow = r.arrow;
  controller.R_arm_spr_rnd = r.r_arm_sprite;
  auto& animator = root.AddComponent<engine::Animator>(WeaponChangeAnimation());
  animator.SetEnabled(false);  // the aiming code drives the rig while the bow is in hand
  controller.anim = &animator;
  aiming.player_weapon_controller = &controller;
  root.AddComponent<game::PlayerAlignment>();
  return root;
}

}  // namespace content
