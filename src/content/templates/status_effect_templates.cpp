/*
 * Hands out templates for fire, smoke and poison: an object tree comes into being when a template
 * is run on a world, not when the function here is called. The three fires share one builder and
 * differ in name, particle rate, emitting box and duration. The poison cloud and the death puff
 * start from the same gas settings, which the cloud turns from a single burst into an endless
 * stream. Poison shells are nested: the burst object holds the shell's template, and the shell
 * holds the template of its splash.
 */
#include "content/templates/status_effect_templates.hpp"

#include "content/art/effect_art.hpp"
#include "content/templates/particle_recipes.hpp"
#include "content/tuning/blast_tuning.hpp"
#include "content/tuning/enemy_tuning.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/battle/ParticleController.hpp"
#include "game/weapons/PoisonBullets.hpp"
#include "game/duel/PoisonedShell_Two_Players.hpp"
#include "game/weapons/PoisonedShell.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;

// A body's flames cover the torso and legs around the hips it is attached to.
constexpr engine::Vec2 kBodyBox{1.0f, 3.6f};
constexpr Color kPoisonGreen = Color::Rgb(120, 210, 70);
constexpr Color kPoisonDark = Color::Rgb(60, 130, 40);

// Takes the flames' settings and overrides their look, so smoke shares their box, rate and
// duration unless the caller changes them. The alpha keys let a puff fade in over the first
// quarter of its life and out over the rest.
ParticleSettings Smoke(float rate, engine::Vec2 box, float duration) {
  ParticleSettings s = Flames(rate, box, duration);
  s.startColor = {Color::Rgb(70, 64, 60, 0.55f), Color::Rgb(110, 104, 98, 0.45f)};
  s.colorOverLifetime.keys = {{0, Color{1, 1, 1, 0}}, {0.25f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
  s.sizeOverLifetime.keys = {{0, 0.6f}, {1, 1.6f}};
  s.startLifetime = {0.9f, 1.5f};
  s.sprite = nullptr;
  return s;
}

// Flames with smoke above them; removed once the flames have died down (0: burns until its
// holder goes).
engine::ObjectTemplate Fire(const char* name, float rate, engine::Vec2 box, float duration) {
  // The captures are copies, but for the name that is just the pointer: the text must outlive the
  // template, as the string literals passed here do.
  return [=](engine::World& w) -> GameObject& {
    GameObject& root = w.CreateObject(name);
    root.AddComponent<engine::ParticleSystem>(Flames(rate, box, duration)).sortingOrder = kEffectOrder;
    GameObject& smoke = w.CreateObject("smoke", &root.transform());
    // The smoke starts above the middle of the fire by 0.3 of the box height: 1.08 units for a
    // body 3.6 high, 0.24 for the small fire.
    smoke.transform().SetLocalPosition({0, box.y * 0.3f, 0});
    ParticleSettings puffs = Smoke(rate * 0.25f, box, duration);
    if (duration > 0) puffs.duration = duration * 0.8f;  // the smoke thins out first
    smoke.AddComponent<engine::ParticleSystem>(puffs).sortingOrder = kEffectOrder - 1;
    // With duration 0 no controller is added, so nothing in this template ends the fire.
    if (duration > 0) root.AddComponent<game::ParticleController>();
    return root;
  };
}

// The single green given to Burst is replaced by a range of two half-transparent ones, and puffs
// swell from 0.6 to 1.4 over their life.
ParticleSettings Gas(int count, engine::FloatRange speed, engine::FloatRange size) {
  ParticleSettings s = Burst(count, kPoisonGreen, speed, 360, -0.05f);
  s.startColor = {Color::Rgb(140, 225, 80, 0.5f), Color::Rgb(80, 165, 55, 0.4f)};
  s.startSize = size;
  s.startLifetime = {0.9f, 1.6f};
  s.shape.area = engine::EmitterArea::kCircle;
  s.shape.radius = 0.6f;
  s.sizeOverLifetime.keys = {{0, 0.6f}, {1, 1.4f}};
  return s;
}

engine::ObjectTemplate PoisonSplashTemplate() {
  ParticleSettings s = Burst(22, kPoisonGreen, {1.5f, 4.5f}, 360, 0.6f);
  s.startColor = {kPoisonGreen, kPoisonDark};
  s.startSize = {0.15f, 0.35f};
  return OneShot("poison_explosion", s);
}

// The duel flag changes nothing but the component type. The duel shell derives from the ordinary
// one, so the setup after the choice serves both through the base reference.
engine::ObjectTemplate PoisonShellTemplate(bool duel) {
  return [duel](engine::World& w) -> GameObject& {
    GameObject& root = w.CreateObject("poison_shell");
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetMass(tuning::kPoisonShellMass);
    auto& round = root.AddComponent<engine::CircleCollider2D>();
    round.SetRadius(0.25f);
    round.SetTrigger(true);
    AddTrailedSprite(root, art::PoisonGlob(), kEffectOrder, 0.3f, 0.28f, Color::Rgb(120, 210, 70, 0.6f));
    game::PoisonedShell& shell = duel ? root.AddComponent<game::PoisonedShell_Two_Players>()
                                      : root.AddComponent<game::PoisonedShell>();
    shell.poison_explosion = PoisonSplashTemplate();
    return root;
  };
}
}  // namespace

engine::ObjectTemplate BurningCorpseTemplate() {
  return Fire("fire", 60, kBodyBox, tuning::kBurningCorpseLifetime);
}

engine::ObjectTemplate InstantBurnTemplate() {
  return Fire("instantly_burn_fire", 75, kBodyBox, tuning::kFireDamageDuration);
}

engine::ObjectTemplate PoisonCloudTemplate() {
  return [](engine::World& w) -> GameObject& {
    // A count of 0 is enough here: Gas is called for its colours, sizes and lifetimes, and the
    // emission is set up anew below.
    ParticleSettings cloud = Gas(0, {0.2f, 0.7f}, {1.0f, 1.8f});
    cloud.looping = true;
    cloud.duration = 1;
    // Dropping the burst entries leaves rateOverTime as the source of particles; entries kept in a
    // looping system could fire again in each cycle.
    cloud.bursts.clear();
    cloud.rateOverTime = 22;
    cloud.shape.area = engine::EmitterArea::kBox;
    cloud.shape.boxSize = kBodyBox;
    cloud.shape.angle = 90;
    cloud.shape.spread = 120;
    GameObject& root = w.CreateObject("poison_effect");
    root.AddComponent<engine::ParticleSystem>(cloud).sortingOrder = kEffectOrder;
    // Copied after the cloud is finished, so the bubbles inherit the loop, the emptied burst list
    // and the body box. A change made to the cloud above this line reaches both systems.
    ParticleSettings bubbles = cloud;
    bubbles.rateOverTime = 14;
    bubbles.startSize = {0.12f, 0.28f};
    bubbles.startSpeed = {0.8f, 1.8f};
    bubbles.startColor = {kPoisonGreen, Color::Rgb(200, 255, 140)};
    bubbles.startLifetime = {0.6f, 1.1f};
    // Without the gas's growth curve the bubbles keep the small size they start with.
    bubbles.sizeOverLifetime.keys.clear();
    GameObject& rising = w.CreateObject("bubbles", &root.transform());
    rising.AddComponent<engine::ParticleSystem>(bubbles).sortingOrder = kEffectOrder;
    return root;
  };
}

engine::ObjectTemplate PoisonDeathTemplate() { return OneShot("poison_dead", Gas(34, {1.0f, 3.0f}, {0.8f, 1.6f})); }

// The flag is passed down to the shells, since the object built here holds their template and does
// no poisoning setup itself.
engine::ObjectTemplate PoisonBurstTemplate(bool duel) {
  return [duel](engine::World& w) -> GameObject& {
    GameObject& root = w.CreateObject("poison_bullets");
    root.AddComponent<game::PoisonBullets>().poison_shell = PoisonShellTemplate(duel);
    return root;
  };
}

engine::ObjectTemplate SmallFireTemplate() { return Fire("small_fire", 18, {0.5f, 0.8f}, 0); }

}  // namespace content
