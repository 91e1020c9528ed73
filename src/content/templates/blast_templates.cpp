/*
 * Makes explosions in two stages. BlastTemplate builds an object holding the Explosion component,
 * with flags set from the kind, and gives it a second builder that calls Look for what is seen.
 * The looks come in two families: particle blasts, rooted in their smoke or mist, and sphere
 * blasts, whose life is set on an EnergySphere. PowerShotOf pairs a bow with a kind and a glow, so
 * that its arrow and the armed bow agree.
 */
#include "content/templates/blast_templates.hpp"

#include <algorithm>

#include "content/art/effect_art.hpp"
#include "content/templates/particle_recipes.hpp"
#include "content/tuning/blast_tuning.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/ParticleController.hpp"
#include "game/enemies/Black_hole.hpp"
#include "game/weapons/EnergySphere.hpp"
#include "game/weapons/Explosion.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;

// Smoke roots and the black hole's streams sit one below, at kEffectOrder, so flashes, shards and
// spheres show over them.
constexpr int kBlastOrder = kEffectOrder + 1;
// How far the ring of an ice blast spreads: its whole reach.
constexpr float kIceRingRadius = 8.0f;
// Emitters around a black hole, each pulling its stream to the centre.
constexpr int kPullStreams = 10;
// 5 units in 0.45 s gives the streams a speed of about 11.1. The speed is worked out from both
// values, so either can change and the particles still end at the centre.
constexpr float kPullFrom = 5.0f, kPullTime = 0.45f;

// A tween's setter of the sprite's opacity.
auto OpacitySetter(engine::SpriteRenderer* fading) {
  // Replaces only the alpha and keeps the colour. The raw pointer must stay valid while the tween
  // runs, so callers start the tween on the object that holds the sprite.
  return [fading](float a) {
    Color tint = fading->color;
    tint.a = a;
    fading->color = tint;
  };
}

ParticleSettings SmokeCloud(int count, Color color) {
  ParticleSettings s = Burst(count, color, {0.4f, 2.0f}, 360, -0.1f);
  // The long life lets this cloud serve as the root of a ParticleBlast. A look that adds a piece
  // outliving 1.5 s has to lengthen the cloud as well.
  s.startLifetime = {0.9f, 1.5f};
  s.startSize = {0.8f, 1.6f};
  s.shape.area = engine::EmitterArea::kCircle;
  s.shape.radius = 0.8f;
  s.sizeOverLifetime.keys = {{0, 0.6f}, {1, 1.5f}};
  return s;
}

ParticleSettings Fireburst(int count, engine::FloatRange speed) {
  ParticleSettings s = Burst(count, Color::Rgb(255, 170, 60), speed, 360, -0.2f);
  // This range replaces the single colour handed to Burst, so particles vary from pale yellow to a
  // deep orange red.
  s.startColor = {Color::Rgb(255, 230, 130), Color::Rgb(230, 80, 30)};
  s.startSize = {0.5f, 1.1f};
  s.sizeOverLifetime.keys = {{0, 1}, {1, 2.0f}};
  return s;
}

void AddParticles(engine::World& w, GameObject& parent, const char* name, ParticleSettings settings,
                  int order = kBlastOrder) {
  GameObject& child = w.CreateObject(name, &parent.transform());
  child.AddComponent<engine::ParticleSystem>(std::move(settings)).sortingOrder = order;
}

// A blast whose root is its longest-lived particles, so the whole goes when they are gone.
GameObject& ParticleBlast(engine::World& w, const char* name, ParticleSettings longest) {
  GameObject& root = w.CreateObject(name);
  root.AddComponent<engine::ParticleSystem>(std::move(longest)).sortingOrder = kBlastOrder - 1;
  root.AddComponent<game::ParticleController>();
  return root;
}

// A blast built round a sphere of light that grows at once and fades over its life; a
// collapsing one shrinks into itself at the end instead. The sphere is a child, so the blast's
// other pieces keep their size.
GameObject& SphereBlast(engine::World& w, const char* name, art::SpritePtr look, float size, float life,
                        bool collapses) {
  GameObject& root = w.CreateObject(name);
  root.AddComponent<game::EnergySphere>().life_time = life;
  GameObject& ball = w.CreateObject("sphere", &root.transform());
  auto& sphere = ball.AddComponent<engine::SpriteRenderer>();
  sphere.sprite = std::move(look);
  sphere.sortingOrder = kBlastOrder;
  ball.transform().SetLocalScale({0.2f, 0.2f, 1});
  // For a life of 1 s the ball swells from 0.2 to full size by 0.3 s, overshooting a little on the
  // way because of kOutBack. A fading one then dims from 0.5 s to 1 s, and a collapsing one
  // shrinks from 0.7 s to 1 s. The shrinking starts well after the growth has ended, so the two
  // tweens never pull at the scale together.
  w.tweens().Scale(ball, {size, size, 1}, life * 0.3f).SetEase(engine::Ease::kOutBack);
  if (collapses) {
    w.tweens().Scale(ball, {0.05f, 0.05f, 1}, life * 0.3f).SetDelay(life * 0.7f).SetEase(engine::Ease::kInBack);
  } else {
    engine::SpriteRenderer* fading = &sphere;
    w.tweens().Value(ball, 1, 0, life * 0.5f, OpacitySetter(fading)).SetDelay(life * 0.5f);
  }
  return root;
}

GameObject& PlainLook(engine::World& w) {
  GameObject& root = ParticleBlast(w, "explosion_particle", SmokeCloud(14, Color::Rgb(90, 84, 78, 0.6f)));
  AddParticles(w, root, "flash", Fireburst(60, {3.0f, 10.0f}));
  return root;
}

GameObject& LightningLook(engine::World& w) {
  GameObject& root = SphereBlast(w, "lightning_blast", art::Glow(Color::Rgb(210, 235, 255)), 4.0f,
                                 tuning::kLightningSphereLifetime, false);
  ParticleSettings bolts = Burst(26, Color::Rgb(230, 245, 255), {9.0f, 16.0f}, 360, 0);
  bolts.startLifetime = {0.12f, 0.3f};
  bolts.startSize = {0.9f, 1.5f};
  bolts.startRotation = {0, 360};
  bolts.sprite = art::IceShard();
  AddParticles(w, root, "bolts", bolts);
  ParticleSettings sparks = Burst(30, Color::Rgb(160, 210, 255), {3.0f, 8.0f}, 360, 0.3f);
  sparks.startSize = {0.08f, 0.18f};
  AddParticles(w, root, "sparks", sparks);
  return root;
}

GameObject& FireLook(engine::World& w) {
  // Smoke lasts up to 1.5 s against 0.9 s for the flames and 1.4 s for the embers, which is why it
  // is the root.
  GameObject& root = ParticleBlast(w, "fire_blast", SmokeCloud(20, Color::Rgb(70, 60, 56, 0.6f)));
  ParticleSettings flames = Fireburst(80, {3.0f, 9.0f});
  flames.sprite = art::Flame();
  flames.startLifetime = {0.5f, 0.9f};
  AddParticles(w, root, "flames", flames);
  ParticleSettings embers = Burst(40, Color::Rgb(255, 150, 40), {2.0f, 7.0f}, 360, 0.5f);
  embers.startLifetime = {0.8f, 1.4f};
  embers.startSize = {0.08f, 0.18f};
  AddParticles(w, root, "embers", embers);
  return root;
}

GameObject& IceLook(engine::World& w) {
  ParticleSettings mist = SmokeCloud(24, Color::Rgb(225, 245, 255, 0.55f));
  mist.startSpeed = {1.0f, 4.0f};
  GameObject& root = ParticleBlast(w, "ice_blast", mist);
  ParticleSettings shards = Burst(70, Color::Rgb(200, 235, 255), {6.0f, 14.0f}, 360, 0.4f);
  shards.startColor = {Color::Rgb(255, 255, 255), Color::Rgb(140, 200, 245)};
  shards.startLifetime = {0.4f, 0.7f};
  shards.startSize = {0.5f, 1.0f};
  shards.startRotation = {0, 360};
  shards.sprite = art::IceShard();
  AddParticles(w, root, "shards", shards);
  GameObject& ring = w.CreateObject("frost_ring", &root.transform());
  auto& line = ring.AddComponent<engine::SpriteRenderer>();
  line.sprite = art::Ring(Color::Rgb(220, 245, 255, 0.9f));
  line.sortingOrder = kBlastOrder;
  ring.transform().SetLocalScale({0.5f, 0.5f, 1});
  w.tweens().Scale(ring, {kIceRingRadius, kIceRingRadius, 1}, 0.45f);
  engine::SpriteRenderer* fading = &line;
  // The fade runs from 0.2 s to 0.7 s while the ring goes on growing until 0.45 s, so it thins as
  // it spreads and is gone before the mist.
  w.tweens().Value(ring, 1, 0, 0.5f, OpacitySetter(fading)).SetDelay(0.2f);
  return root;
}

GameObject& PoisonLook(engine::World& w) {
  ParticleSettings cloud = SmokeCloud(50, Color::Rgb(110, 200, 60, 0.55f));
  cloud.startColor = {Color::Rgb(130, 220, 70, 0.55f), Color::Rgb(60, 140, 40, 0.5f)};
  cloud.startSpeed = {1.5f, 5.0f};
  // Raised past the smoke's usual 1.5 s, so poison lingers longest of the particle blasts.
  cloud.startLifetime = {1.0f, 1.7f};
  GameObject& root = ParticleBlast(w, "poison_blast", cloud);
  ParticleSettings drops = Burst(36, Color::Rgb(150, 230, 70), {3.0f, 8.0f}, 360, 0.8f);
  drops.startSize = {0.15f, 0.35f};
  AddParticles(w, root, "drops", drops);
  return root;
}

GameObject& BlackHoleLook(engine::World& w) {
  GameObject& root =
      SphereBlast(w, "black_hole_blast", art::BlackHole(), 2.4f, tuning::kBlackHoleSphereLifetime, true);
  for (int i = 0; i < kPullStreams; ++i) {
    // Streams stand 36 degrees apart. The one at i = 3 sits at 108 degrees and fires along 288,
    // straight back at the centre. Writing 360.0f keeps the division in floating point.
    const float around = 360.0f * i / kPullStreams;
    ParticleSettings stream;
    stream.looping = false;
    stream.duration = kPullTime;
    // Over 0.45 s this gives about 18 particles a stream, some 180 in all. The last are born as
    // emission stops and die near 0.9 s.
    stream.rateOverTime = 40;
    stream.startLifetime = kPullTime;
    // Fast enough to reach the heart just as they die.
    stream.startSpeed = kPullFrom / kPullTime;
    stream.startSize = {0.1f, 0.25f};
    stream.startColor = {Color::Rgb(200, 140, 255), Color::Rgb(90, 40, 160)};
    stream.shape.angle = around + 180;
    stream.shape.spread = 6;
    stream.simulationSpace = engine::SimulationSpace::kWorld;
    stream.colorOverLifetime.keys = {{0, Color{1, 1, 1, 0}}, {0.3f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0.2f}}};
    GameObject& emitter = w.CreateObject("pull", &root.transform());
    emitter.transform().SetLocalPosition({engine::Vec2::FromAngle(around) * kPullFrom, 0});
    emitter.AddComponent<engine::ParticleSystem>(stream).sortingOrder = kBlastOrder - 1;
  }
  // This look does more than show: the swallowing trigger and its Black_hole component are built
  // with it, so replacing the look would remove them too.
  GameObject& hole = w.CreateObject("Black_hole", &root.transform());
  auto& reach = hole.AddComponent<engine::CircleCollider2D>();
  reach.SetRadius(tuning::kBlackHoleSwallowRadius);
  reach.SetTrigger(true);
  hole.AddComponent<game::Black_hole>();
  return root;
}

// Each kind returns from the switch, which has no default label, so a compiler can warn about a
// kind added later. The last line covers a value cast from outside the enum.
GameObject& Look(engine::World& w, BlastKind kind) {
  switch (kind) {
    case BlastKind::plain: return PlainLook(w);
    case BlastKind::lightning: return LightningLook(w);
    case BlastKind::fire: return FireLook(w);
    case BlastKind::ice: return IceLook(w);
    case BlastKind::poison: return PoisonLook(w);
    case BlastKind::black_hole: return BlackHoleLook(w);
  }
  return PlainLook(w);
}
}  // namespace

engine::ObjectTemplate BlastTemplate(BlastKind kind) {
  return [kind](engine::World& w) -> GameObject& {
    GameObject& root = w.CreateObject("explosion");
    auto& blast = root.AddComponent<game::Explosion>();
    // Only stored here: the look is built when this function is called, as an object apart from
    // the root. At most one of the flags below is true, and a plain blast sets none.
    blast.explosion_particle = [kind](engine::World& world) -> GameObject& { return Look(world, kind); };
    blast.is_fire_explosion = kind == BlastKind::fire;
    blast.is_ice_explosion = kind == BlastKind::ice;
    blast.is_poison_explosion = kind == BlastKind::poison;
    blast.is_black_hole_explosion = kind == BlastKind::black_hole;
    blast.is_lightning = kind == BlastKind::lightning;
    return root;
  };
}

PowerShot PowerShotOf(int bow_id) {
  // Each bow has a blast of its own; the black hole, which kills widest, goes to a bow that
  // looses a single arrow.
  static const PowerShot kShots[6] = {{BlastKind::fire, Color::Rgb(255, 120, 50)},
                                      {BlastKind::ice, Color::Rgb(150, 220, 255)},
                                      {BlastKind::poison, Color::Rgb(130, 230, 80)},
                                      {BlastKind::black_hole, Color::Rgb(190, 120, 255)},
                                      {BlastKind::plain, Color::Rgb(255, 220, 120)},
                                      {BlastKind::lightning, Color::Rgb(220, 240, 255)}};
  // Ids outside 1 to 6 are pulled to the nearest end: 0 gives the fire blast of bow 1 and 9 the
  // lightning of bow 6, so the index stays within the table.
  return kShots[std::clamp(bow_id, 1, 6) - 1];
}

}  // namespace content
