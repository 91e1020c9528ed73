// The aim formulas of the bow, the enemy archers and the mages assume these bodies: a force for
// one step turns into speed by step ÷ mass, gravity is 9.81 down, and nothing drags.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.hpp"

namespace engine {
namespace {
using fixtures::AddBody;
using fixtures::AddBox;
using fixtures::Place;
using fixtures::Steps;

constexpr float kPlayerProjectileMass = 202 * 0.02f;

// A flying projectile as the templates make it: a thin trigger on a dynamic body.
Rigidbody2D& Projectile(World& world, float mass, Vec2 at = {}) {
  GameObject& object = Place(world, "projectile", at);
  Rigidbody2D& rb = AddBody(object, BodyType::kDynamic, mass);
  AddBox(object, {1.2f, 0.15f}, true);
  return rb;
}

TEST(ProjectileContract, OneStepOfForceGivesForceOver202) {
  for (float force : {35.5f, 852.0f, 5112.0f}) {
    World world;
    Rigidbody2D& arrow = Projectile(world, kPlayerProjectileMass);
    arrow.AddForce({force, 0});
    Steps(world, 1);
    EXPECT_NEAR(arrow.velocity().x, force / 202, force / 202 * 1e-5f) << force;
    EXPECT_NEAR(arrow.velocity().y, -9.81f * 0.02f, 1e-5f) << force;
    // The force lasts one step only.
    Steps(world, 1);
    EXPECT_NEAR(arrow.velocity().x, force / 202, force / 202 * 1e-5f) << force;
  }
}

TEST(ProjectileContract, FullPullAt15Point9DegreesLandsAbout34UnitsAway) {
  World world;
  Rigidbody2D& arrow = Projectile(world, kPlayerProjectileMass);
  arrow.AddForce(Vec2::FromAngle(15.9f) * (6 * 852.0f));
  Vec2 p;
  for (int step = 0; step < 500; ++step) {
    Steps(world, 1);
    p = arrow.transform().position().xy();
    if (step > 0 && p.y <= 0) break;
  }
  EXPECT_LE(p.y, 0);
  EXPECT_NEAR(p.x, 34.4f, 0.5f);
}

// The enemy archer's solution for a shot from the origin at the given angle onto the target;
// the speed comes out negative for a target on the left, and pushes along the angle reversed.
float SolvedSpeed(Vec2 target, float angle_degrees) {
  const float dx = target.x;
  const float a = angle_degrees * 0.017453292f;
  const float t = std::sqrt(2 * (dx * std::tan(a) - target.y) / 9.81f);
  return dx / t / std::cos(a);
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = math::Clamp01(Vec2::Dot(p - a, ab) / ab.SqrLength());
  return Vec2::Distance(p, a + ab * t);
}

TEST(ProjectileContract, SolvedEnemyShotsHitTheirTarget) {
  struct Shooter {
    const char* what;
    float mass;
    float push_per_speed;
  };
  const Vec2 target{-30, 2};
  for (const Shooter& shooter :
       {Shooter{"enemy arrow", 195 * 0.02f, 195}, Shooter{"fireball", 90 * 0.02f, 90}}) {
    for (float angle : {-15.0f, -35.0f, -55.0f}) {
      World world;
      Rigidbody2D& shot = Projectile(world, shooter.mass);
      const float speed = SolvedSpeed(target, angle);
      shot.AddForce(Vec2::FromAngle(angle) * (shooter.push_per_speed * speed));
      float closest = 1e9f;
      Vec2 previous{};
      for (int step = 0; step < 400 && previous.x > target.x - 5; ++step) {
        Steps(world, 1);
        const Vec2 p = shot.transform().position().xy();
        closest = std::min(closest, DistanceToSegment(target, previous, p));
        previous = p;
      }
      EXPECT_LT(closest, 0.3f) << shooter.what << " at " << angle;
    }
  }
}

}  // namespace
}  // namespace engine
