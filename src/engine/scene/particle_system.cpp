/*
 * Each Update ages and moves the live particles, then adds those due from the bursts and the
 * emission rate; Draw turns the survivors into a single mesh submission. Simulating before
 * emitting leaves a newborn at age 0 on its start point until the next update. Two flags carry the
 * state: emitting_ covers the running cycle, while playing_ outlasts a one-shot cycle until its
 * last particle dies. Positions are kept in the emitter's frame or in the world's, and
 * SimulationToWorld bridges the two for both gravity and drawing.
 */
#include "engine/scene/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// A cycle shorter than this would spin the emission loop; such settings are a content slip.
constexpr float kMinCycleSeconds = 0.01f;

// The circle has a diameter of 1, so a particle's size is its diameter in simulation units.
const VectorSprite& DefaultParticleSprite() {
  static const VectorSprite sprite = [] {
    VectorSprite s;
    s.AddCircle({0, 0}, 0.5f, Color{});
    return s;
  }();
  return sprite;
}

// Gives a point in the emitter's own frame. The box is centred on the origin and boxSize is its
// full extent: a width of 4 yields x from -2 to 2.
Vec2 StartPoint(const EmitterShape& shape) {
  switch (shape.area) {
    case EmitterArea::kPoint:
      return {};
    case EmitterArea::kCircle: {
      // sqrt keeps the points evenly spread over the disc rather than bunched at the centre.
      const float r = shape.radius * std::sqrt(Random::Value());
      return Vec2::FromAngle(Random::Range(0.0f, 360.0f)) * r;
    }
    case EmitterArea::kBox:
      return {Random::Range(-0.5f, 0.5f) * shape.boxSize.x,
              Random::Range(-0.5f, 0.5f) * shape.boxSize.y};
  }
  return {};
}

}  // namespace

// A call in mid-cycle changes nothing, but a one-shot that has ceased emitting starts afresh even
// while its old particles live on.
void ParticleSystem::Play() {
  if (emitting_) return;
  // This only reports the short duration; the setting stays as it is and AdvanceEmission applies
  // the minimum.
  if (settings.duration < kMinCycleSeconds) {
    Log::Warn("ParticleSystem::Play: duration ", settings.duration, " on '", gameObject().name,
              "' is too short; using ", kMinCycleSeconds, " s");
  }
  playing_ = true;
  emitting_ = true;
  cycle_time_ = 0;
  rate_credit_ = 0;
}

void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
}

// Re-enabling in mid-cycle resumes that cycle, because Play returns early while emitting_ is still
// set.
void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (settings.playOnAwake) Play();
}

void ParticleSystem::Update() {
  const float dt = Component::time().deltaTime;
  if (dt <= 0) return;
  Simulate(dt);
  if (emitting_) AdvanceEmission(dt);
  // A finished one-shot stops by itself once its last particle is gone.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

Affine2 ParticleSystem::SimulationToWorld() const {
  return settings.simulationSpace == SimulationSpace::kLocal ? transform().localToWorld()
                                                             : Affine2{};
}

// The predicate ages each particle as a side effect, so one pass both advances and removes them.
// Velocity is updated before position, so the move already includes this step's gravity.
void ParticleSystem::Simulate(float dt) {
  std::erase_if(particles_, [dt](Particle& p) {
    p.age += dt;
    return p.age >= p.lifetime;
  });
  // Gravity pulls down in the world whatever the space the particles live in.
  const Vec2 gravity =
      SimulationToWorld().Inverse().ApplyVector({0, -kGravity * settings.gravityModifier});
  for (Particle& p : particles_) {
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
}

// Cuts dt at cycle ends, so a long frame can span several cycles. With a duration of 1,
// cycle_time_ 0.9 and dt 0.3, the first slice covers 0.1; a looping system then spends 0.2 in the
// next cycle, while a one-shot stops and drops the rest.
void ParticleSystem::AdvanceEmission(float dt) {
  const float duration = std::max(settings.duration, kMinCycleSeconds);
  float remaining = dt;
  while (remaining > 0 && emitting_) {
    const float step = std::min(remaining, duration - cycle_time_);
    const float from = cycle_time_, to = cycle_time_ + step;
    int count = 0;
    for (const ParticleBurst& burst : settings.bursts) {
      // The half-open range counts a burst on a slice boundary once and lets one at time 0 fire as
      // the cycle begins. A burst at or after the duration does not fire.
      if (burst.time >= from && burst.time < to) count += burst.count;
    }
    // Fractions carry over between slices: 10 per second over 0.25 s earns 2.5, so 2 are emitted
    // and 0.5 stays; the next such slice reaches 3.0 and emits 3.
    rate_credit_ += settings.rateOverTime * step;
    const float whole = std::floor(rate_credit_);
    rate_credit_ -= whole;
    Emit(count + static_cast<int>(whole));
    cycle_time_ = to;
    remaining -= step;
    if (cycle_time_ >= duration) {
      cycle_time_ = 0;
      emitting_ = settings.looping;
    }
  }
}

// Particles beyond maxParticles are dropped rather than owed, since the caller has already taken
// them off rate_credit_.
void ParticleSystem::Emit(int count) {
  const int room = settings.maxParticles - particleCount();
  count = std::min(count, room);
  if (count <= 0) return;
  // Start points and directions are in the emitter's frame; world-space particles are carried
  // into the world once, at birth, so they stay behind when the emitter moves on.
  const bool world = settings.simulationSpace == SimulationSpace::kWorld;
  const Affine2 emitter = transform().localToWorld();
  const EmitterShape& shape = settings.shape;
  for (int i = 0; i < count; ++i) {
    Particle p{};
    p.lifetime = settings.startLifetime.Sample();
    if (p.lifetime <= 0) continue;  // would die before it is ever drawn
    const float speed = settings.startSpeed.Sample();
    p.size = settings.startSize.Sample();
    p.rotation = settings.startRotation.Sample();
    p.color = settings.startColor.Sample();
    const Vec2 start = StartPoint(shape);
    // The spread is the full angle around the heading: angle 90 with spread 30 gives 75 to 105
    // degrees.
    const float half_spread = shape.spread * 0.5f;
    const float heading =
        shape.angle + (half_spread != 0 ? Random::Range(-half_spread, half_spread) : 0.0f);
    const Vec2 direction = Vec2::FromAngle(heading);
    p.position = world ? emitter.Apply(start) : start;
    // Normalizing after the transform keeps the emitter's scale out of a world-space particle's
    // speed.
    p.velocity = (world ? emitter.ApplyVector(direction).Normalized() : direction) * speed;
    particles_.push_back(p);
  }
}

void ParticleSystem::Draw(RenderContext& context) {
  if (particles_.empty()) return;
  const VectorSprite& sprite = settings.sprite ? *settings.sprite : DefaultParticleSprite();
  const Affine2 to_pixels = context.world_to_pixels * SimulationToWorld();
  const uint32_t mark = context.list.Mark();
  for (const Particle& p : particles_) {
    // Stays in [0, 1): Emit skips lifetimes of zero or less, and Simulate removes particles whose
    // age has reached their lifetime.
    const float life = p.age / p.lifetime;
    const Color color = p.color * settings.colorOverLifetime.Evaluate(life);
    const float size = p.size * settings.sizeOverLifetime.Evaluate(life);
    if (color.a <= 0 || size <= 0) continue;
    sprite.Tessellate(to_pixels * Affine2::Trs(p.position, p.rotation, {size, size}), color,
                      context.list.mesh());
  }
  context.list.Submit(KeyFor(context), mark);
}

}  // namespace engine
