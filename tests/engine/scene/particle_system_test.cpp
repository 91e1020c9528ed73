/*
 * Runs particle systems in the fixture's world for a known number of frames and compares their
 * live particles, state or pixels with figures worked out by hand. Most tests start from a
 * motionless one-shot burst and switch on just the setting under test, so any movement or change
 * of count has one cause. Where positions or velocities depend on the simulation space, they are
 * first brought into world units. Tests that loop over cases destroy each system before the next
 * case starts. The last test checks a free function that needs no world.
 */
#include "engine/scene/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/particle_emission_angle.hpp"
#include "engine/scene/scene_fixture.hpp"

namespace engine::fixtures {
namespace {

constexpr float kGravity = 9.81f;

// A still, one-shot burst at the emitter.
ParticleSettings OneShot(int count, float lifetime = 1) {
  // With a rate of 0 the burst at time 0 is the one source of particles, so count is exactly what
  // a cycle emits. Tests that need more than one burst pass 0 and replace the list.
  ParticleSettings s;
  s.duration = 0.5f;
  s.looping = false;
  s.rateOverTime = 0;
  s.bursts = {{0, count}};
  s.startLifetime = lifetime;
  s.startSpeed = 0;
  return s;
}

class ParticleSystemTest : public SceneFixture {
 protected:
  ParticleSystem& AddSystem(ParticleSettings settings, Vec2 at = {}) {
    GameObject& object = world.CreateObject("effect");
    // The emitter is put in place before the component exists, so nothing can be emitted from the
    // origin first.
    object.transform().SetPosition(at);
    return object.AddComponent<ParticleSystem>(std::move(settings));
  }
  // Velocity in world units, whatever space the system simulates in.
  static Vec2 WorldVelocity(const ParticleSystem& system, const ParticleSystem::Particle& p) {
    // World-space particles already store world velocities. Local ones are turned, scaled and
    // mirrored by the emitter's matrix, as a vector, so its position does not enter.
    if (system.settings.simulationSpace == SimulationSpace::kWorld) return p.velocity;
    return system.transform().localToWorld().ApplyVector(p.velocity);
  }
};

TEST_F(ParticleSystemTest, BurstsSpawnTheirCountAtTheirTimeUpToTheCap) {
  struct Case {
    std::vector<ParticleBurst> bursts;
    int max_particles;
    float seconds;
    int expected;
  };
  const Case cases[] = {
      {{{0, 25}}, 1000, 0.05f, 25},         {{{0, 25}}, 10, 0.05f, 10},
      {{{0, 5}, {0.3f, 7}}, 1000, 0.2f, 5}, {{{0, 5}, {0.3f, 7}}, 1000, 0.4f, 12},
      {{{0.6f, 9}}, 1000, 0.8f, 0},  // past the end of a one-shot cycle
  };
  for (const Case& c : cases) {
    // A lifetime of 5 seconds outlasts the longest case, 0.8, so the live count is also the number
    // emitted.
    ParticleSettings s = OneShot(0, 5);
    s.bursts = c.bursts;
    s.maxParticles = c.max_particles;
    ParticleSystem& system = AddSystem(s);
    StepSeconds(c.seconds);
    EXPECT_EQ(system.particleCount(), c.expected)
        << c.bursts.size() << " bursts, max " << c.max_particles << ", " << c.seconds << " s";
    world.Destroy(&system.gameObject());
  }
}

// Gravity pulls down in the world even for particles kept in a turned emitter's frame.
TEST_F(ParticleSystemTest, ParticlesFallUnderGravity) {
  for (SimulationSpace space : {SimulationSpace::kWorld, SimulationSpace::kLocal}) {
    ParticleSettings s = OneShot(4, 5);
    s.gravityModifier = 0.5f;
    s.simulationSpace = space;
    ParticleSystem& system = AddSystem(s, {3, 2});
    // With this turn, world down is the emitter's own -x. A local system that applied gravity
    // along its own axes would show up as sideways speed in v.x.
    system.transform().SetRotation(90);
    Step(31);  // born in the first frame, then 30 frames of fall
    ASSERT_EQ(system.particleCount(), 4);
    for (const ParticleSystem::Particle& p : system.particles()) {
      const Vec2 v = WorldVelocity(system, p);
      EXPECT_NEAR(p.age, 0.5f, 1e-4f);
      EXPECT_NEAR(v.x, 0, 1e-4f);
      EXPECT_NEAR(v.y, -0.5f * kGravity * p.age, 1e-3f);
    }
    const Vec2 where = space == SimulationSpace::kWorld
                           ? system.particles()[0].position
                           : system.transform().TransformPoint(system.particles()[0].position);
    EXPECT_NEAR(where.x, 3, 1e-3f);
    // The factors are the modifier 0.5, the half of the formula and 0.5 squared: 2 - 0.613 =
    // 1.387. Adding up whole frames misses the exact curve by about 4.905 * 0.5 / 60 / 2 = 0.02,
    // which the tolerance covers.
    EXPECT_NEAR(where.y, 2 - 0.5f * 0.5f * kGravity * 0.25f, 0.05f);  // y0 - g t^2 / 2
    world.Destroy(&system.gameObject());
  }
}

// A finished effect is removed when it reports stopped: that must not happen while anything
// is left to emit or to draw.
TEST_F(ParticleSystemTest, OneShotStopsAfterItsLastParticleAndNeverBefore) {
  struct Case {
    float duration, lifetime;
  };
  // In the first case the particles outlive the cycle; in the second they are gone at 0.2 while
  // the cycle runs on to 1. Either way the later of the two ends the effect.
  for (const Case c : {Case{0.5f, 1.0f}, Case{1.0f, 0.2f}}) {
    ParticleSettings s = OneShot(3, c.lifetime);
    s.duration = c.duration;
    ParticleSystem& system = AddSystem(s);
    const float end = std::max(c.duration, c.lifetime);
    float elapsed = 0;
    // The 5 second limit keeps a system that never stops from hanging the test; the bounds on
    // elapsed then fail instead.
    while (!system.isStopped() && elapsed < 5) {
      EXPECT_TRUE(system.isPlaying());
      Step();
      elapsed += kFrame;
    }
    EXPECT_GE(elapsed, end - 1e-3f) << c.duration << " / " << c.lifetime;
    EXPECT_LE(elapsed, end + 2 * kFrame) << c.duration << " / " << c.lifetime;
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(system.particleCount(), 0);
    world.Destroy(&system.gameObject());
  }
}

TEST_F(ParticleSystemTest, LoopingEmitterEmitsAboutItsRatePerSecond) {
  struct Case {
    float rate, duration;
  };
  // Short cycles wrap many times; the rate must carry over without loss or doubling.
  for (const Case c : {Case{30, 1}, Case{30, 0.25f}, Case{7.5f, 5}, Case{120, 0.1f}}) {
    ParticleSettings s;
    s.rateOverTime = c.rate;
    s.duration = c.duration;
    s.startLifetime = 10;
    ParticleSystem& system = AddSystem(s);
    StepSeconds(2);
    // Nothing dies within 2 seconds, so this counts all that was emitted. At rate 30 and duration
    // 0.25 a cycle is worth 7.5 particles: dropping the half at each of 8 wraps would give 56
    // instead of 60.
    EXPECT_NEAR(system.particleCount(), 2 * c.rate, 1.0f) << c.rate << " / " << c.duration;
    EXPECT_TRUE(system.isEmitting());
    world.Destroy(&system.gameObject());
  }
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinish) {
  ParticleSettings s;
  s.rateOverTime = 20;
  s.startLifetime = 1;
  ParticleSystem& system = AddSystem(s);
  StepSeconds(0.5f);
  const int live = system.particleCount();
  ASSERT_GE(live, 9);

  system.Stop();
  EXPECT_FALSE(system.isPlaying());
  // While particles remain after Stop the system is neither playing nor stopped.
  EXPECT_FALSE(system.isStopped());
  StepSeconds(0.4f);
  EXPECT_EQ(system.particleCount(), live);  // nothing new, none old enough to die yet
  // This reaches about 1.1 seconds: particles born in the first 0.1 have passed their lifetime of
  // 1, while those born shortly before the stop at 0.5 live on until about 1.5.
  StepSeconds(0.2f);
  EXPECT_GT(system.particleCount(), 0);
  EXPECT_LT(system.particleCount(), live);
  StepSeconds(0.5f);
  EXPECT_TRUE(system.isStopped());
}

TEST_F(ParticleSystemTest, PlayOnAwakeOffWaitsForPlayAndPlayRestartsAFinishedEffect) {
  ParticleSettings s = OneShot(6, 0.3f);
  s.playOnAwake = false;
  ParticleSystem& system = AddSystem(s);
  EXPECT_TRUE(system.isStopped());
  StepSeconds(0.2f);
  EXPECT_EQ(system.particleCount(), 0);

  system.Play();
  Step();
  EXPECT_EQ(system.particleCount(), 6);
  system.Play();  // already under way: the burst does not fire again
  Step();
  EXPECT_EQ(system.particleCount(), 6);

  StepSeconds(1);
  ASSERT_TRUE(system.isStopped());
  // The second waited above outlasts both the 0.5 cycle and the 0.3 lifetime. From the stopped
  // state Play starts the cycle over at time 0, so the burst fires again.
  system.Play();
  Step();
  EXPECT_EQ(system.particleCount(), 6);
  system.Clear();
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesParticles) {
  ParticleSettings s;
  s.rateOverTime = 30;
  s.gravityModifier = 1;
  s.startSpeed = 2;
  ParticleSystem& system = AddSystem(s);
  StepSeconds(0.5f);
  // A copy, not a reference: the system's own list goes on changing.
  const std::vector<ParticleSystem::Particle> before = system.particles();

  world.time().timeScale = 0;
  StepSeconds(1);
  ASSERT_EQ(system.particleCount(), static_cast<int>(before.size()));
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(system.particles()[i].position, before[i].position);
    EXPECT_EQ(system.particles()[i].age, before[i].age);
  }

  world.time().timeScale = 1;
  // At 30 a second, two frames of 1/60 are worth one new particle.
  Step(2);
  EXPECT_GT(system.particleCount(), static_cast<int>(before.size()));
  EXPECT_GT(system.particles()[0].age, before[0].age);
}

// Emission angles are in the emitter's frame: its world rotation plus the shape's angle, and a
// mirrored parent mirrors the spray.
TEST_F(ParticleSystemTest, EmitsAlongTheEmittersFrame) {
  struct Case {
    float rotation, mirror, angle;
    Vec2 direction;
  };
  // Rotation and shape angle add up, as in 30 + 60 = 90, and the parent's mirror then flips x,
  // which takes 45 degrees to (-0.7071, 0.7071).
  const Case cases[] = {
      {0, 1, 0, {1, 0}},   {90, 1, 0, {0, 1}},  {0, 1, 90, {0, 1}},
      {30, 1, 60, {0, 1}}, {0, -1, 0, {-1, 0}}, {0, -1, 45, {-0.7071f, 0.7071f}},
  };
  for (const Case& c : cases) {
    for (SimulationSpace space : {SimulationSpace::kWorld, SimulationSpace::kLocal}) {
      GameObject& parent = world.CreateObject("parent");
      parent.transform().SetLocalScale({c.mirror, 1, 1});
      GameObject& object = world.CreateObject("effect", &parent.transform());
      object.transform().SetRotation(c.rotation);
      ParticleSettings s = OneShot(3, 5);
      s.startSpeed = 4;
      s.shape.angle = c.angle;
      s.shape.spread = 0;
      s.simulationSpace = space;
      auto& system = object.AddComponent<ParticleSystem>(s);
      Step();
      ASSERT_EQ(system.particleCount(), 3);
      const Vec2 v = WorldVelocity(system, system.particles()[0]);
      EXPECT_NEAR(v.x, 4 * c.direction.x, 1e-3f) << c.rotation << " " << c.mirror << " " << c.angle;
      EXPECT_NEAR(v.y, 4 * c.direction.y, 1e-3f) << c.rotation << " " << c.mirror << " " << c.angle;
      world.Destroy(&parent);
    }
  }
}

// Fire on a corpse rides along with it; smoke left in the world stays where it was made.
TEST_F(ParticleSystemTest, LocalParticlesFollowTheEmitterAndWorldParticlesStayBehind) {
  for (SimulationSpace space : {SimulationSpace::kWorld, SimulationSpace::kLocal}) {
    ParticleSettings s = OneShot(1, 5);
    s.simulationSpace = space;
    ParticleSystem& system = AddSystem(s, {1, 1});
    Step();
    // The particle is already born at (1, 1). In world space it keeps that position; in local
    // space it stays at the emitter's origin, which now lies at (6, 1).
    system.transform().SetPosition({6, 1});
    Step();
    const Vec2 p = system.particles()[0].position;
    const Vec2 world_point =
        space == SimulationSpace::kWorld ? p : system.transform().TransformPoint(p);
    EXPECT_EQ(world_point, (space == SimulationSpace::kWorld ? Vec2{1, 1} : Vec2{6, 1}));
    world.Destroy(&system.gameObject());
  }
}

// Random starts stay inside their ranges, use the whole range, and repeat with the seed.
TEST_F(ParticleSystemTest, RandomStartsFillTheirRangesAndRepeatWithTheSeed) {
  ParticleSettings s = OneShot(300, 5);
  s.startLifetime = {2, 4};
  s.startSpeed = {1, 3};
  s.startSize = {0.5f, 1.5f};
  s.startRotation = {-90, 90};
  s.startColor = ColorRange{kRed, kBlue};
  // A spread of 60 is the full width about the angle, 90 - 30 to 90 + 30, and a box of 4 by 2
  // reaches 2 and 1 from the emitter.
  s.shape = {EmitterArea::kBox, 90, 60, 0, {4, 2}};
  s.simulationSpace = SimulationSpace::kWorld;

  auto burst = [&] {
    // Seeding inside the lambda makes both runs draw the same random sequence; anything that draws
    // a number between here and the burst would shift it.
    Random::Seed(99);
    ParticleSystem& system = AddSystem(s);
    Step();
    std::vector<ParticleSystem::Particle> out = system.particles();
    world.Destroy(&system.gameObject());
    Step();
    return out;
  };
  const std::vector<ParticleSystem::Particle> first = burst();
  ASSERT_EQ(first.size(), 300u);

  auto spread = [&](auto value) {
    auto [lo, hi] =
        std::minmax_element(first.begin(), first.end(),
                            [&](const auto& a, const auto& b) { return value(a) < value(b); });
    return std::pair{value(*lo), value(*hi)};
  };
  auto expect_fills = [](std::pair<float, float> seen, float lo, float hi, const char* what) {
    EXPECT_GE(seen.first, lo) << what;
    EXPECT_LE(seen.second, hi) << what;
    // The extremes must come within a tenth of each end. For 300 even draws the chance of missing
    // one such tenth is 0.9 to the power 300, about 2e-14.
    EXPECT_LT(seen.first, lo + 0.1f * (hi - lo)) << what;
    EXPECT_GT(seen.second, hi - 0.1f * (hi - lo)) << what;
  };
  using P = ParticleSystem::Particle;
  expect_fills(spread([](const P& p) { return p.lifetime; }), 2, 4, "lifetime");
  expect_fills(spread([](const P& p) { return p.velocity.Length(); }), 1, 3, "speed");
  expect_fills(spread([](const P& p) { return p.size; }), 0.5f, 1.5f, "size");
  expect_fills(spread([](const P& p) { return p.rotation; }), -90, 90, "rotation");
  expect_fills(spread([](const P& p) { return p.color.r; }), 0, 1, "colour");
  expect_fills(spread([](const P& p) { return math::AngleDeg(p.velocity); }), 60, 120, "heading");
  expect_fills(spread([](const P& p) { return p.position.x; }), -2, 2, "box x");
  // Holds because a particle is not moved in the frame it is born: one more frame at an upward
  // speed of up to 3 could carry it past the box's edge.
  expect_fills(spread([](const P& p) { return p.position.y; }), -1, 1, "box y");
  // Red and blue add up to 1 only if one random factor blends the whole colour; separate draws for
  // each channel would break the sum.
  for (const P& p : first) EXPECT_NEAR(p.color.r + p.color.b, 1, 1e-5f);  // one blend

  const std::vector<ParticleSystem::Particle> again = burst();
  ASSERT_EQ(again.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].position, first[i].position);
    EXPECT_EQ(again[i].velocity, first[i].velocity);
  }
}

TEST_F(ParticleSystemTest, CircleAreaFillsTheDisc) {
  ParticleSettings s = OneShot(400, 5);
  s.shape.area = EmitterArea::kCircle;
  s.shape.radius = 2;
  ParticleSystem& system = AddSystem(s);
  Step();
  int inner = 0;
  for (const ParticleSystem::Particle& p : system.particles()) {
    EXPECT_LE(p.position.Length(), 2 + 1e-4f);
    // A circle of radius sqrt(2) has half the area of one of radius 2, so an even fill puts about
    // 200 of 400 inside. Drawing the radius evenly instead would crowd the centre with about 283.
    inner += p.position.Length() < std::sqrt(2.0f);  // half the disc's area
  }
  EXPECT_NEAR(inner, 200, 40);
}

// Colour and size change over each particle's life; alpha fades against the sky.
TEST_F(ParticleSystemTest, LookFollowsColourAndSizeOverLifetime) {
  ParticleSettings s = OneShot(1, 1);
  s.startColor = kRed;
  s.startSize = 4;
  s.colorOverLifetime.keys = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
  s.sizeOverLifetime.keys = {{0, 1}, {1, 0.25f}};
  AddSystem(s);
  const Color sky = camera->backgroundColor;

  Step(16);  // a quarter of its life: three quarters opaque, 3.25 across
  Rasterise();
  EXPECT_NEAR(At({0, 0}).r, 0.75f + 0.25f * sky.r, 0.02f);
  EXPECT_NEAR(At({0, 0}).b, 0.25f * sky.b, 0.02f);
  // The size factor falls from 1 to 0.25, so a quarter of the way it is 0.8125 and the sprite 3.25
  // across. Its edge at 1.625 still covers x = 1.5; at 1.75 across the edge is at 0.875 and the
  // sky returns.
  EXPECT_FALSE(IsBackground({1.5f, 0}));

  Step(30);  // three quarters: a quarter opaque, 1.75 across
  Rasterise();
  EXPECT_NEAR(At({0, 0}).r, 0.25f + 0.75f * sky.r, 0.02f);
  EXPECT_TRUE(IsBackground({1.5f, 0}));
}

TEST(EmissionAngleFromEuler, TurnsEffectRotationsIntoSideOnAngles) {
  struct Case {
    float x, y, angle;
  };
  // The expected angles are those of the direction (cos x * sin y, -sin x): for 30 and -90 that is
  // (-0.866, -0.5), or -150 degrees. With both at 0 the direction has no side-on part and the
  // angle is 0.
  const Case cases[] = {
      {30, 90, -30}, {-45, 90, 45}, {30, -90, -150}, {0, -90, 180}, {90, 0, -90}, {0, 0, 0},
  };
  for (const Case& c : cases) {
    const float got = EmissionAngleFromEuler(c.x, c.y);
    // Wrapping the difference lets angles a full turn apart agree: -180 against 180 gives -360 +
    // 180 = -180, which wraps to 180 and leaves 0.
    EXPECT_NEAR(math::Wrap360(got - c.angle + 180) - 180, 0, 1e-3f) << c.x << ", " << c.y;
  }
}

}  // namespace
}  // namespace engine::fixtures
