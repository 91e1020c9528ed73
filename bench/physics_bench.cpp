// The same battle-sized world stepped through raw Box2D and through the engine layer (pose
// sync, contact bookkeeping, begin events): 20 loose ragdolls of 10 bodies and 9 hinges, and
// 200 trigger projectiles in flight. Each iteration is one second of play (50 steps) from a
// fresh world; building the world is not timed. Plus a line cast across 50 colliders.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace {

using engine::Vec2;

// Both worlds are built from these numbers, so a change here keeps them comparable. 50 steps of
// 0.02 s make up the one second.
constexpr int kRagdolls = 20;
constexpr int kProjectiles = 200;
constexpr int kStepsPerIteration = 50;
constexpr float kStep = 0.02f;

// One ragdoll part: where it sits on its parent, its size, and where it hangs from (own space).
struct Part {
  int parent;  // -1 for the torso
  Vec2 offset;
  Vec2 size;
  Vec2 anchor;
};

// A parent must come before its children: both builders look it up by index in a list they are
// still filling.
const std::vector<Part>& RagdollParts() {
  static const std::vector<Part> parts{
      {-1, {0, 0}, {0.6f, 1.2f}, {}},                // torso
      {0, {0, 0.9f}, {0.5f, 0.5f}, {0, -0.25f}},     // head
      {0, {-0.45f, 0.3f}, {0.2f, 0.6f}, {0, 0.3f}},  // upper arms
      {0, {0.45f, 0.3f}, {0.2f, 0.6f}, {0, 0.3f}},
      {2, {0, -0.6f}, {0.18f, 0.6f}, {0, 0.3f}},  // forearms
      {3, {0, -0.6f}, {0.18f, 0.6f}, {0, 0.3f}},
      {0, {-0.15f, -0.9f}, {0.25f, 0.7f}, {0, 0.35f}},  // thighs
      {0, {0.15f, -0.9f}, {0.25f, 0.7f}, {0, 0.35f}},
      {6, {0, -0.7f}, {0.22f, 0.7f}, {0, 0.35f}},  // shins
      {7, {0, -0.7f}, {0.22f, 0.7f}, {0, 0.35f}},
  };
  return parts;
}

// Torsos stand 4 apart, from x = -40 to 36. The shins end at y = 1.05 and the ground's top is at
// -0.5, so the drop takes about 0.56 s and the landing falls within the measured second.
Vec2 RagdollOrigin(int i) {
  return {-40.0f + 4.0f * i, 3};
}
Vec2 ProjectileStart(int i) {
  return {-50.0f + 0.5f * i, 5.0f + static_cast<float>(i % 10)};
}
// Odd ones fly right and even ones left, so neighbours cross. Rising at 8, a projectile is still
// about 3 above its start after one second, so none comes down to the ground.
Vec2 ProjectileVelocity(int i) {
  return {i % 2 ? 20.0f : -20.0f, 8};
}

b2Body* RawBox(b2World& world, b2BodyType type, Vec2 at, Vec2 size, bool sensor) {
  b2BodyDef def;
  def.type = type;
  def.position.Set(at.x, at.y);
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape box;
  // Box2D takes half extents, while the sizes here are full widths and heights.
  box.SetAsBox(size.x / 2, size.y / 2);
  b2FixtureDef fixture;
  fixture.shape = &box;
  fixture.density = 1;
  fixture.friction = 0.4f;
  fixture.isSensor = sensor;
  // The fixture copies the shape, so the local box may go out of scope. Density 1 makes the mass
  // equal to the area: 0.72 for the torso.
  body->CreateFixture(&fixture);
  return body;
}

std::unique_ptr<b2World> RawWorld() {
  auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  RawBox(*world, b2_staticBody, {0, -1}, {200, 1}, false);
  const auto& parts = RagdollParts();
  for (int r = 0; r < kRagdolls; ++r) {
    std::vector<b2Body*> bodies;
    std::vector<Vec2> positions;
    for (const Part& p : parts) {
      // Raw bodies have no hierarchy, so offsets are added up into world positions. The first
      // ragdoll's left forearm lands at (-40 - 0.45, 3 + 0.3 - 0.6) = (-40.45, 2.7).
      const Vec2 at = (p.parent < 0 ? RagdollOrigin(r) : positions[p.parent]) + p.offset;
      positions.push_back(at);
      bodies.push_back(RawBox(*world, b2_dynamicBody, at, p.size, false));
      if (p.parent < 0) continue;
      b2RevoluteJointDef joint;
      const Vec2 pin = at + p.anchor;
      // Initialize works out both local anchors from a pin in world space and the bodies' present
      // poses, so both bodies must already be in place.
      joint.Initialize(bodies.back(), bodies[p.parent], b2Vec2(pin.x, pin.y));
      world->CreateJoint(&joint);
    }
  }
  for (int i = 0; i < kProjectiles; ++i) {
    b2Body* body = RawBox(*world, b2_dynamicBody, ProjectileStart(i), {1.2f, 0.15f}, true);
    const Vec2 v = ProjectileVelocity(i);
    body->SetLinearVelocity({v.x, v.y});
  }
  return world;
}

engine::GameObject& EngineBox(engine::World& world, const char* name, Vec2 at, Vec2 size,
                              engine::Transform* parent, bool body, bool trigger) {
  engine::GameObject& object = world.CreateObject(name, parent);
  // For a child this is the offset from its parent, for a root the place in the world.
  object.transform().SetLocalPosition({at, 0});
  if (body) object.AddComponent<engine::Rigidbody2D>();
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  box.SetTrigger(trigger);
  return object;
}

std::unique_ptr<engine::World> EngineWorld() {
  auto world = std::make_unique<engine::World>();
  EngineBox(*world, "ground", {0, -1}, {200, 1}, nullptr, false, false);
  const auto& parts = RagdollParts();
  for (int r = 0; r < kRagdolls; ++r) {
    // As the templates make them: each part a child of the part it hangs from.
    std::vector<engine::GameObject*> objects;
    for (const Part& p : parts) {
      // The hierarchy adds up the offsets here, where the raw builder does it by hand.
      engine::Transform* parent = p.parent < 0 ? nullptr : &objects[p.parent]->transform();
      const Vec2 at = p.parent < 0 ? RagdollOrigin(r) : p.offset;
      objects.push_back(&EngineBox(*world, "part", at, p.size, parent, true, false));
      // Matches the mass that density 1 gives the raw box.
      objects.back()->GetComponent<engine::Rigidbody2D>()->SetMass(p.size.x * p.size.y);
      if (p.parent < 0) continue;
      auto& hinge = objects.back()->AddComponent<engine::HingeJoint2D>();
      // The anchor stays in the part's own space, unlike the world-space pin of the raw joint.
      hinge.SetAnchor(p.anchor);
      hinge.SetConnectedBody(objects[p.parent]->GetComponent<engine::Rigidbody2D>());
    }
  }
  for (int i = 0; i < kProjectiles; ++i) {
    auto& object =
        EngineBox(*world, "arrow", ProjectileStart(i), {1.2f, 0.15f}, nullptr, true, true);
    auto* rb = object.GetComponent<engine::Rigidbody2D>();
    rb->SetMass(4.04f);
    rb->SetVelocity(ProjectileVelocity(i));
  }
  return world;
}

void BM_RawBox2dSecondOfBattle(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = RawWorld();
    state.ResumeTiming();
    // 8 velocity and 3 position iterations per step.
    for (int s = 0; s < kStepsPerIteration; ++s) world->Step(kStep, 8, 3);
    state.PauseTiming();
    // Freed while the clock is paused; left to the end of the scope, the teardown would be timed.
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RawBox2dSecondOfBattle)->Unit(benchmark::kMicrosecond);

void BM_EngineSecondOfBattle(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = EngineWorld();
    state.ResumeTiming();
    for (int s = 0; s < kStepsPerIteration; ++s) world->Tick(kStep);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EngineSecondOfBattle)->Unit(benchmark::kMicrosecond);

void BM_LinecastAcross50Colliders(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 50; ++i) {
    // Posts one unit wide stand at x = 1, 3, ... 99, so a line from 0 to 101 starts before the
    // first and ends beyond the last. Every other one is a trigger, and the expected 50 hits
    // include those.
    EngineBox(world, "post", {1.0f + 2.0f * i, 0}, {1, 1}, nullptr, false, i % 2 == 0);
  }
  for (auto _ : state) {
    auto hits = engine::Physics2D::LinecastAll(world, {0, 0}, {101, 0});
    benchmark::DoNotOptimize(hits.data());
    // A cast that finds fewer would look faster, so a wrong count is reported as an error instead
    // of a time.
    if (hits.size() != 50) state.SkipWithError("the cast missed colliders");
  }
}
BENCHMARK(BM_LinecastAcross50Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
