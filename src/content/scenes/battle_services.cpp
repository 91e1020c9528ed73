/*
 * Fills a fight's world with one holder object per shared service and loads its fields with
 * templates, sprites and clips. AddBattleServices makes the full set: effects, sounds and aiming
 * tips, then the weapon objects and a canvas, whose handles it returns. The duel enters lower
 * down, at AddEffectServices, and so gets no tips, weapon objects or canvas from here. LinkPlayer
 * needs the returned handles and a player that is already built, so it runs after both.
 */
#include "content/scenes/battle_services.hpp"

#include "content/templates/aim_tips_templates.hpp"
#include "content/templates/body_looks.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/player_archer.hpp"
#include "content/templates/status_effect_templates.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/ui/canvas.hpp"
#include "game/battle/AimTips.hpp"
#include "game/battle/Effects.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/battle/SoundEffects.hpp"

namespace content {
namespace {

// Of all the templates, only the poison burst depends on `duel`; the rest are the same in both
// kinds of fight.
void AddEffects(engine::World& world, bool duel) {
  auto& effects = world.CreateObject("Effects").AddComponent<game::Effects>();
  effects.fire = BurningCorpseTemplate();
  effects.instantly_burn_fire = InstantBurnTemplate();
  effects.poison_effect = PoisonCloudTemplate();
  effects.poison_dead = PoisonDeathTemplate();
  effects.poison_bullets = PoisonBurstTemplate(duel);
  effects.blood_particles = {BloodTemplate(0), BloodTemplate(0), BloodTemplate(2), BloodTemplate(3)};
  effects.ice_body_sprites = BodyLookTable().ice;
  effects.body_sprites = BodyLookTable().normal;
  effects.small_fire = SmallFireTemplate();
  effects.sparks = SparksTemplate();
  effects.wood_chips_1_3 = WoodChipsTemplate(false);
  effects.wood_chips_4_8 = WoodChipsTemplate(true);
  effects.headshots = HeadshotBannerTemplates();
}

void AddSoundEffects(engine::World& world) {
  auto& sounds = world.CreateObject("SoundEffects").AddComponent<game::SoundEffects>();
  // Without a clip library the component still exists, so code that looks for it finds it, but its
  // clip fields keep their defaults.
  const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library();
  if (!library) return;
  // Clips are found by text, so a renamed clip still compiles and shows up only at run time. Find
  // fills a single clip, FindGroup a set of them.
  sounds.head_shot_sound = library->Find("head_shot_sound");
  sounds.impact_sounds = library->FindGroup("impact_sounds");
  sounds.dead_sounds = library->FindGroup("dead_sounds");
  sounds.ice_dead_sounds = library->FindGroup("ice_dead_sounds");
  sounds.freeze_sound = library->Find("freeze_sound");
  sounds.bonus_hp_sound = library->Find("bonus_hp_sound");
  sounds.Explode_10 = library->Find("Explode_10");
  sounds.Explode_07 = library->Find("Explode_07");
  sounds.FireHit_01 = library->Find("FireHit_01");
  sounds.freeze_area_sound = library->Find("freeze_area_sound");
  sounds.black_hole_sound = library->Find("black_hole_sound");
  sounds.WindHit_01 = library->Find("WindHit_01");
  sounds.EarthMagic_01 = library->Find("EarthMagic_01");
  sounds.fireball = library->Find("fireball");
  sounds.teleport = library->Find("teleport");
  sounds.helmet_sound = library->Find("helmet_sound");
  sounds.metal_impact_sounds = library->FindGroup("metal_impact_sounds");
}
}  // namespace

void AddEffectServices(engine::World& world, bool duel) {
  AddEffects(world, duel);
  AddSoundEffects(world);
}

void AddFightServices(engine::World& world) {
  AddEffectServices(world, false);
  AddAimTips(world);
}

BattleServices AddBattleServices(engine::World& world) {
  BattleServices services;
  AddFightServices(world);
  engine::GameObject& weapons = world.CreateObject("CurrentWeapon");
  services.current_weapon = &weapons.AddComponent<game::CurrentWeapon>();
  services.player_weapons = &weapons.AddComponent<game::PlayerWeapons>();
  // Both components sit on one object, yet the selection reaches the slots through this pointer,
  // so it is set before the services are handed out.
  services.current_weapon->player_weapons = services.player_weapons;
  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  services.canvas = &canvas;
  return services;
}

void LinkPlayer(const BattleServices& services, engine::GameObject& player) {
  auto* controller = player.GetComponent<game::PlayerWeaponController>();
  // A player without this controller changes nothing: the selection keeps whatever it was linked
  // to before.
  if (!controller) return;
  controller->player_weapons = services.player_weapons;
  if (game::CurrentWeapon* selection = services.current_weapon.get()) {
    selection->player_weapon_controller = controller;
    // The controller and the arrow effects belong to the same archer and are replaced together;
    // changing only one would leave the selection split between two archers.
    selection->arrow_effects = NockedArrowEffectsOf(player);
  }
}

}  // namespace content
