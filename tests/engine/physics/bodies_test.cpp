/*
 * Runs rigid bodies, hinges and bad input through fixed physics steps and compares poses with
 * values worked out by hand. One step is 0.02 s, so 50 steps are a second. Kinematic bodies take
 * their pose from the transform and derive a velocity from it; dynamic bodies are moved by the
 * simulation and write the transform. Changes made by game code between steps are picked up by the
 * next one. The ragdoll tests use both modes, switching from the first to the second when the doll
 * dies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "physics_scene.hpp"

namespace engine {
namespace {
using fixtures::AddBody;
using fixtures::AddBox;
using fixtures::Place;
using fixtures::Steps;

TEST(PhysicsBodies, AKinematicBodyFollowsItsTransformAndMovesAtThatSpeed) {
  World world;
  GameObject& hand = Place(world, "hand", {0, 0});
  Rigidbody2D& rb = AddBody(hand, BodyType::kKinematic);
  AddBox(hand, {0.2f, 0.2f});
  for (int i = 0; i < 5; ++i) {
    // 0.1 and 0.05 units in 0.02 s are speeds of 5 and 2.5, and 2 degrees are 100 degrees a
    // second. The move has to go along the world axes in spite of the growing rotation, or x would
    // not end at 0.5.
    hand.transform().Translate({0.1f, 0.05f, 0});
    hand.transform().Rotate(2);
    Steps(world, 1);
  }
  EXPECT_NEAR(rb.position().x, 0.5f, 1e-4f);
  EXPECT_NEAR(rb.rotation(), 10, 1e-3f);
  EXPECT_NEAR(rb.velocity().x, 5, 1e-3f);
  EXPECT_NEAR(rb.velocity().y, 2.5f, 1e-3f);
  EXPECT_NEAR(rb.angularVelocity(), 100, 0.01f);
  // A jump is a placement, not a motion.
  hand.transform().SetPosition({20, 0, 0});
  Steps(world, 1);
  EXPECT_NEAR(rb.position().x, 20, 1e-4f);
  // Read as motion, 19.5 units in one step would be a speed of 975 and would fling away whatever
  // the body touched.
  EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
}

TEST(PhysicsBodies, ADynamicBodyWritesItsPoseBackAndJumpsWhereGameCodePutsIt) {
  World world;
  GameObject& stone = Place(world, "stone", {0, 10});
  Rigidbody2D& rb = AddBody(stone, BodyType::kDynamic);
  AddBox(stone, {0.5f, 0.5f});
  rb.SetAngularVelocity(90);
  Steps(world, 50);  // one second of free fall: y = 10 - g/2 - g*h/2 with our integration
  // Each step changes the speed first and then moves by the new speed, so the fall is a little
  // longer than g/2: 4.905 + 0.0981, about 5.003 units.
  EXPECT_NEAR(stone.transform().position().y, 10 - 9.81f / 2 - 9.81f * 0.01f, 1e-3f);
  EXPECT_NEAR(stone.transform().rotation(), 90, 0.01f);
  stone.transform().SetPosition({5, 10, 0});
  const Vec2 v = rb.velocity();
  Steps(world, 1);
  EXPECT_NEAR(stone.transform().position().x, 5, 1e-4f);
  EXPECT_NEAR(rb.velocity().y, v.y - 9.81f * 0.02f, 1e-4f);  // the jump keeps its speed
}

TEST(PhysicsBodies, ReparentingAFallingBodyKeepsItsWorldPose) {
  World world;
  GameObject& holder = Place(world, "holder", {3, 2});
  holder.transform().SetRotation(30);
  // Rotation, mirroring and uneven scale together make sure that the local pose is really
  // recomputed; a plain copy would land elsewhere.
  holder.transform().SetLocalScale({-1, 2, 1});
  GameObject& axe = Place(world, "axe", {0, 0});
  Rigidbody2D& rb = AddBody(axe, BodyType::kDynamic);
  AddBox(axe, {0.5f, 0.5f});
  Steps(world, 10);
  const Vec2 before = rb.position();
  axe.transform().SetParent(&holder.transform());
  Steps(world, 1);
  // Falling on from where it was: the step's own motion only.
  EXPECT_NEAR(rb.position().x, before.x, 1e-3f);
  // The position advances by the speed after gravity was added, which is the one velocity() now
  // returns.
  EXPECT_NEAR(rb.position().y, before.y + rb.velocity().y * 0.02f, 1e-3f);
  EXPECT_NEAR(axe.transform().position().y, rb.position().y, 1e-3f);
  axe.transform().SetParent(nullptr);
  Steps(world, 1);
  EXPECT_NEAR(axe.transform().position().x, before.x, 1e-3f);
}

TEST(PhysicsBodies, ABodyOutOfTheSimulationStandsStillAndKeepsItsVelocity) {
  World world;
  GameObject& spear = Place(world, "spear", {0, 0});
  Rigidbody2D& rb = AddBody(spear, BodyType::kDynamic);
  AddBox(spear, {1, 0.1f});
  rb.SetGravityScale(0);
  // Set before the body is taken out; the later distance of 4 * 10 * 0.02 = 0.8 shows it was kept.
  rb.SetVelocity({4, 0});
  rb.SetSimulated(false);
  Steps(world, 10);
  EXPECT_EQ(spear.transform().position().x, 0);
  rb.SetSimulated(true);
  Steps(world, 10);
  EXPECT_NEAR(spear.transform().position().x, 0.8f, 1e-4f);
  // Deactivated and back again, it also carries on as it was.
  spear.SetActive(false);
  spear.SetActive(true);
  EXPECT_NEAR(rb.velocity().x, 4, 1e-5f);
}

TEST(PhysicsBodies, MassOverridesShapesWhichStillGiveTheCentre) {
  World world;
  GameObject& big = Place(world, "big", {0, 0});
  Rigidbody2D& heavy = AddBody(big, BodyType::kDynamic, 2);
  auto& box = AddBox(big, {3, 3});
  box.SetOffset({1, 0});
  // The centre follows the shape's offset until SetCenterOfMass replaces it.
  EXPECT_NEAR(heavy.centerOfMass().x, 1, 1e-5f);
  heavy.SetCenterOfMass({0, 0.5f});
  EXPECT_NEAR(heavy.worldCenterOfMass().y, 0.5f, 1e-5f);
  heavy.SetGravityScale(0);
  heavy.AddForce({100, 0});
  Steps(world, 1);
  // Force times step over mass: 100 * 0.02 / 2 = 1. The 2 is the mass given to the body, whatever
  // the size of the box.
  EXPECT_NEAR(heavy.velocity().x, 100 * 0.02f / 2, 1e-4f);
  heavy.AddTorque(50);
  Steps(world, 1);
  EXPECT_GT(heavy.angularVelocity(), 0);
}

// A torso with two arms on hinges, all kinematic while alive, as the ragdolls are made.
struct Ragdoll {
  // The arms are children of the torso, 0.8 to either side. Their hinges are set up at once but
  // stay disabled, since transforms hold the pose while the doll is alive.
  explicit Ragdoll(World& world) {
    torso = &Place(world, "torso", {0, 5});
    torso_body = &AddBody(*torso, BodyType::kKinematic, 2);
    AddBox(*torso, {1, 2});
    for (float side : {-1.0f, 1.0f}) {
      GameObject& arm = Place(world, side < 0 ? "left arm" : "right arm", {0.8f * side, 0.5f},
                              &torso->transform());
      parts.push_back(&AddBody(arm, BodyType::kKinematic, 0.5f));
      AddBox(arm, {0.4f, 1.2f});
      auto& hinge = arm.AddComponent<HingeJoint2D>();
      hinge.SetConnectedBody(torso_body);
      hinge.SetAnchor({0, 0.5f});
      hinge.SetEnabled(false);
      hinges.push_back(&hinge);
    }
  }
  // Hands the doll over to the simulation. The hinges join right here, before any step, so the
  // parts never fall apart for a frame.
  void Die() {
    torso_body->SetBodyType(BodyType::kDynamic);
    for (size_t i = 0; i < parts.size(); ++i) {
      parts[i]->SetBodyType(BodyType::kDynamic);
      hinges[i]->SetEnabled(true);
    }
  }
  GameObject* torso;
  Rigidbody2D* torso_body;
  // parts and hinges run in parallel, left arm at 0 and right arm at 1. The world owns what they
  // point to, so they are valid only as long as the objects exist.
  std::vector<Rigidbody2D*> parts;
  std::vector<HingeJoint2D*> hinges;
};

TEST(PhysicsRagdoll, AKinematicRagdollMadeDynamicFallsInOnePiece) {
  World world;
  Ragdoll doll(world);
  Steps(world, 10);
  EXPECT_NEAR(doll.torso->transform().position().y, 5, 1e-5f);  // alive: held by its transform
  EXPECT_FALSE(doll.hinges[0]->isJoined());
  doll.Die();
  EXPECT_TRUE(doll.hinges[0]->isJoined());
  Steps(world, 25);
  // Free fall for 25 steps is about 1.28 units, from 5 to roughly 3.7.
  EXPECT_LT(doll.torso->transform().position().y, 4);
  for (size_t i = 0; i < doll.parts.size(); ++i) {
    // The shoulder stays where the torso holds it.
    const Vec2 shoulder = doll.parts[i]->transform().TransformPoint({0, 0.5f});
    // The same point seen from the torso: the arm sits 0.5 up and its anchor another 0.5, hence 1.
    const Vec2 socket = doll.torso->transform().TransformPoint({0.8f * (i == 0 ? -1 : 1), 1});
    EXPECT_LT(Vec2::Distance(shoulder, socket), 0.05f) << i;
  }
}

TEST(PhysicsRagdoll, ADisabledHingeLetsItsPartFlyOff) {
  World world;
  Ragdoll doll(world);
  doll.Die();
  Steps(world, 2);
  doll.hinges[1]->SetEnabled(false);
  EXPECT_FALSE(doll.hinges[1]->isJoined());
  // On a mass of 0.5 this gives 400 * 0.02 / 0.5 = 16 units a second, about 6.4 units in 20 steps.
  // With the hinge still on, it would drag the doll along.
  doll.parts[1]->AddForce({400, 0});
  Steps(world, 20);
  const Vec2 torso = doll.torso->transform().position().xy();
  EXPECT_GT(Vec2::Distance(doll.parts[1]->transform().position().xy(), torso), 3);
  EXPECT_LT(Vec2::Distance(doll.parts[0]->transform().position().xy(), torso), 1.5f);
}

TEST(PhysicsRagdoll, DestroyingABodyUnpinsWhatHungOnIt) {
  World world;
  Ragdoll doll(world);
  doll.Die();
  Steps(world, 2);
  GameObject& arm = doll.parts[0]->gameObject();
  // Taken out from under the torso first, so that the arm is not a child of the object being
  // destroyed.
  arm.transform().SetParent(nullptr);
  const float y = arm.transform().position().y;
  world.Destroy(doll.torso);
  Steps(world, 1);
  // Looked up by name, because doll.torso must not be used after the destroy.
  EXPECT_EQ(world.Find("torso"), nullptr);
  EXPECT_FALSE(arm.GetComponent<HingeJoint2D>()->isJoined());
  Steps(world, 10);  // falls freely, without a dangling joint
  EXPECT_LT(arm.transform().position().y, y - 0.2f);
}

TEST(PhysicsGuard, NonFinitePosesVelocitiesAndForcesNeverReachTheSimulation) {
  Log::SetQuiet(true);
  World world;
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  GameObject& falling = Place(world, "falling", {0, 5});
  Rigidbody2D& dynamic = AddBody(falling, BodyType::kDynamic);
  AddBox(falling, {1, 1});
  GameObject& carried = Place(world, "carried", {3, 0});
  AddBody(carried, BodyType::kKinematic);
  AddBox(carried, {1, 1}, true);
  // Gives both bodies a good pose to fall back on before the bad values arrive.
  Steps(world, 5);
  const Vec2 before = dynamic.position();

  dynamic.SetVelocity({nan, 0});
  dynamic.AddForce({inf, 0});
  dynamic.AddTorque(nan);
  dynamic.SetPosition({static_cast<float>(1e39), 0});  // a script once sent 1e39, infinity as a float
  // Here the bad value comes through the transform, which the kinematic body reads on the next
  // step; the transform itself must be put back to 3.
  carried.transform().SetPosition({nan, 0, 0});
  Steps(world, 5);

  EXPECT_TRUE(std::isfinite(dynamic.position().x));
  EXPECT_NEAR(dynamic.position().x, before.x, 1e-3f);
  EXPECT_LT(dynamic.position().y, before.y) << "it keeps falling from its last pose";
  EXPECT_TRUE(std::isfinite(dynamic.velocity().x));
  EXPECT_FLOAT_EQ(carried.transform().position().x, 3) << "the kinematic body keeps its last pose";
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
