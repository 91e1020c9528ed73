/*
 * Collects the short-lived battle effects and the glow of an armed bow as templates. Most take a
 * Burst recipe, adjust sizes, lifetimes or colours, and wrap it with OneShot. Headshot banners
 * instead animate a text and destroy themselves, and the armed glow loops. RegisterEffectResources
 * publishes the bows' glows by name so they can be looked up as resources.
 */
#include "content/templates/effect_templates.hpp"

#include <string>

#include "content/art/palette.hpp"
#include "content/templates/blast_templates.hpp"
#include "content/templates/particle_recipes.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/world_text.hpp"

namespace content {
using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;

engine::ObjectTemplate BloodTemplate(int kind) {
  // Kind 2 sprays 26 drops and kind 3 sprays 34; any other number gets the smallest burst of 16.
  const int count = kind == 2 ? 26 : kind == 3 ? 34 : 16;
  return OneShot("blood", Burst(count, palette::kBlood, {2.0f, 6.0f}, 60, 1.2f));
}

engine::ObjectTemplate SparksTemplate() {
  ParticleSettings s = Burst(18, palette::kSpark, {4.0f, 9.0f}, 360, 0.6f);
  s.startSize = {0.06f, 0.14f};
  s.startLifetime = {0.2f, 0.45f};
  return OneShot("sparks", s);
}

engine::ObjectTemplate WoodChipsTemplate(bool big) {
  ParticleSettings s = Burst(big ? 8 : 3, palette::kWood, {2.0f, 5.0f}, 140, 1.5f);
  // Centred on straight up, the 140 degree spread throws chips upward and to the sides but not
  // straight down.
  s.shape.angle = 90;
  s.startSize = big ? engine::FloatRange{0.2f, 0.4f} : engine::FloatRange{0.12f, 0.22f};
  s.startRotation = {0, 360};
  return OneShot(big ? "wood_chips_4_8" : "wood_chips_1_3", s);
}

engine::ObjectTemplate AppleBurstTemplate(bool golden) {
  ParticleSettings s = Burst(golden ? 30 : 20, golden ? palette::kGold : Color::Rgb(200, 30, 36), {2.0f, 6.0f}, 360, 1.0f);
  // The range replaces the single colour passed to Burst, mixing in pale flecks. Both versions
  // need their own, or the golden burst would turn red.
  s.startColor = golden ? engine::ColorRange{palette::kGold, Color::Rgb(255, 246, 200)}
                        : engine::ColorRange{Color::Rgb(200, 30, 36), Color::Rgb(250, 236, 200)};
  return OneShot(golden ? "bonusHP_Particle_gold" : "bonusHP_Particle", s);
}

engine::ObjectTemplate ShieldGlowTemplate(bool reflecting) {
  const Color glow = reflecting ? Color::Rgb(255, 214, 110) : Color::Rgb(150, 215, 255);
  ParticleSettings s = Burst(24, glow, {1.5f, 3.5f}, 360, 0);
  s.startLifetime = {0.2f, 0.4f};
  return OneShot(reflecting ? "EffectOnCollision_2" : "EffectOnCollision", s);
}

engine::ObjectTemplate RespawnTemplate() {
  ParticleSettings s = Burst(50, Color::Rgb(200, 230, 255), {1.0f, 4.0f}, 360, -0.5f);
  s.startColor = {Color::Rgb(255, 255, 255), Color::Rgb(140, 200, 255)};
  s.startLifetime = {0.6f, 1.2f};
  return OneShot("spawn_particles", s);
}

std::vector<engine::ObjectTemplate> HeadshotBannerTemplates() {
  static const char* kTexts[5] = {"HEADSHOT!", "DOUBLE HEADSHOT!", "TRIPLE HEADSHOT!", "QUAD HEADSHOT!",
                                  "UNSTOPPABLE!"};
  std::vector<engine::ObjectTemplate> banners;
  for (int i = 0; i < 5; ++i) {
    const float height = 1.1f + 0.15f * i;  // longer streaks shout louder
    banners.push_back([i, height](engine::World& w) -> GameObject& {
      GameObject& root = w.CreateObject("headshot_" + std::to_string(i + 1));
      auto& text = root.AddComponent<engine::WorldText>();
      // The table is static, so it outlives this call and the template can read it without
      // capturing it. Heights go from 1.1 for the first text to 1.7 for the fifth.
      text.text = kTexts[i];
      text.height = height;
      text.color = palette::kGold;
      text.effect = ui::kTextOverScene;
      text.sortingLayerName = "Foreground";
      // Rises from wherever the banner is placed once it is built.
      auto start = std::make_shared<engine::Vec3>();
      engine::Transform* t = &root.transform();
      // The first function notes the position when the tween starts, not now, as the caller moves
      // the banner after this builder returns. Both functions share it through the shared_ptr
      // because a local would be gone by then. With e at 0.5 the banner is 1.25 units up.
      w.tweens().Custom(root, 1.4f, [t, start] { *start = t->position(); },
                        [t, start](float e) { t->SetPosition(*start + engine::Vec3{0, 2.5f * e, 0}); });
      // Must stay longer than the 1.4 s tween, which uses a raw pointer to this object's
      // transform.
      w.Destroy(&root, 1.5f);
      return root;
    });
  }
  return banners;
}

// Takes the colour from the same table as the power arrows, so bow and shot match. PowerShotOf
// clamps the id, so an odd number still gives a glow.
engine::ObjectTemplate PowerArrowGlowTemplate(int bow_id) { return ArmedGlowTemplate(PowerShotOf(bow_id).glow); }

engine::ObjectTemplate ArmedGlowTemplate(Color color) {
  return [color](engine::World& w) -> GameObject& {
    ParticleSettings s;
    s.looping = true;
    // Stays still until something plays it. Once running, 50 a second living 0.3 to 0.6 s keeps
    // roughly 15 to 30 particles alive.
    s.playOnAwake = false;
    s.rateOverTime = 50;
    s.startLifetime = {0.3f, 0.6f};
    s.startSpeed = {0.3f, 1.2f};
    s.startSize = {0.15f, 0.35f};
    s.startColor = color;
    s.shape.spread = 360;
    s.shape.area = engine::EmitterArea::kCircle;
    s.shape.radius = 0.5f;
    s.colorOverLifetime.keys = {{0, Color{1, 1, 1, 0.9f}}, {1, Color{1, 1, 1, 0}}};
    GameObject& root = w.CreateObject("power_arrow_glow");
    root.AddComponent<engine::ParticleSystem>(s).sortingOrder = kEffectOrder;
    return root;
  };
}

void RegisterEffectResources(engine::Resources& resources) {
  for (int bow = 1; bow <= 6; ++bow) {
    // The key ends in the bow's number, from PAAE_1 to PAAE_6, and a lookup has to spell it
    // exactly so. Only the templates are made here; no glow object exists until one is run.
    resources.RegisterTemplate("Prefabs/PowerArrowEffects/BowEffects/PAAE_" + std::to_string(bow),
                               PowerArrowGlowTemplate(bow));
  }
}

}  // namespace content
