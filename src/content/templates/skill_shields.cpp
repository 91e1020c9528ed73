#include "content/templates/skill_shields.hpp"

#include <vector>

#include "content/art/skill_art.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/particle_recipes.hpp"
#include "content/templates/rig_builder.hpp"
#include "content/tuning/skill_tuning.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "game/gear/BowShield.hpp"
#include "game/gear/EnergyBall.hpp"
#include "game/gear/EnergyShield.hpp"
#include "game/gear/FlyingShield.hpp"
#include "game/gear/SkillShieldContact.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The bubble and the balls' circle are centred on the chest and wrap the archer from the feet
// to above the head.
constexpr Vec3 kChest{0, 2.9f, 0};
constexpr float kBubbleRadius = 3.4f;
// The bow shield stands on the ground just ahead of the bow, as tall as the archer.
constexpr Vec3 kBowShieldAt{2.4f, -0.2f, 0};
constexpr float kBowShieldHeight = 6.6f;
// The balls circle a little outside the bubble's line, big enough to meet an arrow between two
// physics steps.
constexpr float kBallOrbit = 3.5f;
constexpr float kBallRadius = 0.6f;
constexpr float kBallReach = 0.75f;
// Shields draw over the archer and its bow, under the effects.
constexpr int kSkillShieldsShieldOrder = 8;

constexpr Color kPlainGlow = Color::Rgb(150, 215, 255);
constexpr Color kReflectingGlow = Color::Rgb(255, 214, 110);

// A flare fanned along the effect's +x from the bubble's centre: turned towards the arrow, it
// streaks out to the struck side of the rim in a quarter of a second.
engine::ObjectTemplate HitFlare(bool reflecting) {
  engine::ParticleSettings s =
      Burst(24, reflecting ? kReflectingGlow : kPlainGlow, {11.0f, 15.0f}, 30, 0);
  s.startLifetime = {0.2f, 0.26f};
  s.startSize = {0.2f, 0.4f};
  s.simulationSpace = engine::SimulationSpace::kLocal;
  return OneShot(reflecting ? "EffectOnCollision_2" : "EffectOnCollision", s);
}

// Where a reflected arrow turns: a gold burst.
engine::ObjectTemplate TurnBurst() {
  engine::ParticleSettings s = Burst(16, kReflectingGlow, {3.0f, 7.0f}, 360, 0.3f);
  s.startLifetime = {0.2f, 0.4f};
  return OneShot("collition_effect_2", s);
}

std::vector<const engine::AudioClip*> ImpactSounds(engine::World& world) {
  const engine::ClipLibrary* library = world.System<engine::AudioSystem>().library();
  return library ? library->FindGroup("energy_shield_impact_sounds")
                 : std::vector<const engine::AudioClip*>{};
}

GameObject& ShieldNode(RigBuilder& rig, const char* name, GameObject& parent, Vec3 at) {
  GameObject& node = rig.Node(name, parent, at);
  node.layer = engine::Layers::NameToLayer("Shield");
  node.tag = game::kSkillShieldTag;
  rig.KinematicPart(node);  // follows the archer
  return node;
}

template <class Shield>
void SetContactLooks(Shield& shield, engine::World& world) {
  shield.collition_effect = SparksTemplate();
  shield.collition_effect_2 = TurnBurst();
  shield.impact_sounds = ImpactSounds(world);
}

void AddEnergyShield(RigBuilder& rig, GameObject& player) {
  GameObject& node = ShieldNode(rig, "energy_shield", player, kChest);
  rig.Sprite(node, art::EnergyShieldBubble(kBubbleRadius, false), kSkillShieldsShieldOrder);
  auto& bubble = node.AddComponent<engine::CircleCollider2D>();
  bubble.SetRadius(kBubbleRadius);
  bubble.SetTrigger(true);
  bubble.SetEnabled(false);
  node.transform().SetLocalScale({0, 0, 1});

  auto& shield = node.AddComponent<game::EnergyShield>();
  shield.life_time = tuning::kEnergyShieldLifeTime;
  shield.hp = tuning::kEnergyShieldHp;
  shield.EffectOnCollision = HitFlare(false);
  shield.EffectOnCollision_2 = HitFlare(true);
  SetContactLooks(shield, player.world());
  shield.is_player_shield = true;
  shield.shield_coll = &bubble;
  shield.reflecting_sprite = art::EnergyShieldBubble(kBubbleRadius, true);
  node.SetActive(false);
}

void AddBowShield(RigBuilder& rig, GameObject& player) {
  GameObject& node = ShieldNode(rig, "bow_shield", player, kBowShieldAt);
  engine::SpriteRenderer& sprite =
      rig.Sprite(node, art::BowShieldCrescent(kBowShieldHeight, false), kSkillShieldsShieldOrder);
  sprite.color = {1, 1, 1, game::FlashingShield::kTranslucentAlpha};
  // A thick band over the crescent: its convex side faces the enemies.
  const float h = kBowShieldHeight;
  auto& band = node.AddComponent<engine::PolygonCollider2D>();
  band.SetPoints({{-0.9f, 0},
                  {-0.1f, 0.12f * h},
                  {0.25f, 0.5f * h},
                  {-0.1f, 0.88f * h},
                  {-0.9f, h},
                  {-0.7f, 0.5f * h}});
  band.SetTrigger(true);
  band.SetEnabled(false);
  node.transform().SetLocalScale({0, 0, 1});

  auto& shield = node.AddComponent<game::BowShield>();
  shield.life_time = tuning::kBowShieldLifeTime;
  shield.is_player_shield = true;
  SetContactLooks(shield, player.world());
  shield.spr = &sprite;
  shield.reflecting_sprite = art::BowShieldCrescent(kBowShieldHeight, true);
  node.SetActive(false);
}

void AddFlyingShield(RigBuilder& rig, GameObject& player) {
  GameObject& node = rig.Node("flying_shield", player, kChest);
  auto& shield = node.AddComponent<game::FlyingShield>();
  shield.rotation_speed = tuning::kFlyingShieldSpeed;
  shield.accelerate_rate = tuning::kFlyingShieldBurstRate;
  shield.accelerate_duraction = tuning::kFlyingShieldBurstTime;
  shield.reload_time = tuning::kFlyingShieldReloadTime;
  for (int i = 0; i < tuning::kFlyingShieldBalls; ++i) {
    const Vec2 at = Vec2::FromAngle(360.0f * i / tuning::kFlyingShieldBalls) * kBallOrbit;
    GameObject& ball = ShieldNode(rig, "energy_ball", node, {at.x, at.y, 0});
    engine::SpriteRenderer& sprite =
        rig.Sprite(ball, art::EnergyBallGlow(kBallRadius, false), kSkillShieldsShieldOrder);
    sprite.color = {1, 1, 1, game::FlashingShield::kTranslucentAlpha};
    auto& reach = ball.AddComponent<engine::CircleCollider2D>();
    reach.SetRadius(kBallReach);
    reach.SetTrigger(true);
    auto& energy_ball = ball.AddComponent<game::EnergyBall>();
    SetContactLooks(energy_ball, player.world());
    energy_ball.spr = &sprite;
    energy_ball.reflecting_sprite = art::EnergyBallGlow(kBallRadius, true);
  }
  node.SetActive(false);
}
}  // namespace

void AddSkillShields(GameObject& player) {
  RigBuilder rig(player.world());
  AddEnergyShield(rig, player);
  AddBowShield(rig, player);
  AddFlyingShield(rig, player);
}

}  // namespace content
