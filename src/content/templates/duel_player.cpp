/*
 * Assembles the duel's archers and its bonus heart as templates. An archer begins as the one
 * BuildPlayerArcher makes, then gains health, a spawn shield, a platform and equipment. The health
 * component has to exist before its duel values are set, and the shield is handed to the weapon
 * controller once it is built.
 */
#include "content/templates/duel_player.hpp"

#include "content/art/duel_art.hpp"
#include "content/art/skill_art.hpp"
#include "content/scenes/battle_equipment.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/enemy_parts.hpp"
#include "content/templates/player_archer.hpp"
#include "content/templates/player_health.hpp"
#include "content/templates/rig_builder.hpp"
#include "content/tuning/duel_tuning.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "game/battle/P_Dead.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/duel/EnergyShield_TwoPlayers.hpp"
#include "game/duel/PlayerEquipment_TwoPlayers.hpp"
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"
#include "game/level/BonusHeart.hpp"

namespace content {
namespace {
using engine::GameObject;

constexpr int kDuelPlayerShieldOrder = 9;
constexpr float kHeartScale = 1.4f;
constexpr float kHeartRadius = 0.5f;

// May be null, so both users test it before looking up a sound group and otherwise leave the
// sounds unset.
const engine::ClipLibrary* Library(engine::World& world) { return world.System<engine::AudioSystem>().library(); }

// Hidden until a respawn raises it: both players start the duel at once, so neither needs it.
game::EnergyShield_TwoPlayers& AddSpawnShield(RigBuilder& rig, GameObject& root, int player_number) {
  GameObject& node = rig.Node("energy_shield", root, {0, tuning::kSpawnShieldCentreY, 0});
  node.layer = engine::Layers::NameToLayer("Shield");
  rig.Sprite(node, art::EnergyShieldBubble(tuning::kSpawnShieldRadius, false), kDuelPlayerShieldOrder);
  rig.KinematicPart(node);
  auto& bubble = node.AddComponent<engine::CircleCollider2D>();
  // The bubble's picture is drawn from the same radius, so what is seen and what is hit stay the
  // same size.
  bubble.SetRadius(tuning::kSpawnShieldRadius);
  bubble.SetTrigger(true);
  bubble.SetEnabled(false);
  // The shield is down in two ways: its collider is off, so nothing meets it, and a zero scale
  // hides the picture. Raising it has to undo both.
  node.transform().SetLocalScale({0, 0, 1});

  auto& shield = node.AddComponent<game::EnergyShield_TwoPlayers>();
  shield.life_time = tuning::kSpawnShieldLifetime;
  shield.hp = tuning::kSpawnShieldHits;
  shield.EffectOnCollision = ShieldGlowTemplate(false);
  shield.EffectOnCollision_2 = ShieldGlowTemplate(true);
  shield.collition_effect = SparksTemplate();
  shield.collition_effect_2 = SparksTemplate();
  if (const engine::ClipLibrary* library = Library(root.world())) {
    shield.impact_sounds = library->FindGroup("energy_shield_impact_sounds");
  }
  // Gives the shield a way to reach the collider that was switched off above.
  shield.shield_coll = &bubble;
  // Any number but 1 counts as player 2, the same test that names the archer in
  // DuelPlayerTemplate.
  shield.use_for_player_2 = player_number != 1;
  return shield;
}

}  // namespace

engine::ObjectTemplate DuelPlayerTemplate(int player_number) {
  return [player_number](engine::World& world) -> GameObject& {
    GameObject& player = BuildPlayerArcher(world, {ArrowTemplates(), PowerArrowTemplates(), player_number});
    player.name = player_number == 1 ? "Player_1" : "Player_2";
    AddPlayerHealth(player);
    auto* hp = player.GetComponent<game::PlayerHPD>();
    hp->use_in_two_players_mode = true;
    // Set after AddPlayerHealth, so the duel's value is the one that stands. Setting both starts
    // the archer at full health.
    hp->hp = hp->max_hp = tuning::kDuelPlayerHp;
    RigBuilder rig(world);
    // This controller and P_Dead must be on the archer by now, since both are used straight from
    // GetComponent.
    auto* controller = player.GetComponent<game::PlayerWeaponController_TwoPlayers>();
    controller->energy_shield = &AddSpawnShield(rig, player, player_number);
    // The plank a respawned archer stands on in mid-air; gone 2 s after a death, so the body falls.
    player.GetComponent<game::P_Dead>()->platform = &AddPlatform(rig, player);
    // Dressed by its own equipment from the scene's catalogue of gear pictures; the axes are its own.
    auto& equipment = player.AddComponent<game::PlayerEquipment_TwoPlayers>();
    GiveAxePictures(equipment);
    LinkEquipment(equipment, player);
    return player;
  };
}

engine::ObjectTemplate BonusHeartTemplate() {
  return [](engine::World& world) -> GameObject& {
    GameObject& heart = world.CreateObject("BonusHeart");
    heart.tag = "bonusHP";
    RigBuilder rig(world);
    rig.Sprite(heart, art::Heart(), kDuelPlayerShieldOrder);
    heart.transform().SetLocalScale({kHeartScale, kHeartScale, 1});
    rig.KinematicPart(heart);
    auto& round = heart.AddComponent<engine::CircleCollider2D>();
    round.SetRadius(kHeartRadius);
    round.SetTrigger(true);
    auto& bonus = heart.AddComponent<game::BonusHeart>();
    if (const engine::ClipLibrary* library = Library(world)) bonus.impactSounds = library->FindGroup("apple_impact_sounds");
    // The red burst of 20 particles; passing true would give the golden one of 30.
    bonus.bonusHP_Particle = AppleBurstTemplate(false);
    return heart;
  };
}

}  // namespace content
