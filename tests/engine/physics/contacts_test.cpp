#include <gtest/gtest.h>

#include "engine/physics/layers.hpp"
#include "physics_scene.hpp"

namespace engine {
namespace {
using fixtures::AddBody;
using fixtures::AddBox;
using fixtures::ContactLog;
using fixtures::Place;
using fixtures::Steps;
using Log = std::vector<std::string>;

// Which side of a pair hears it first is Box2D's business.
Log Sorted(Log log) {
  std::sort(log.begin(), log.end());
  return log;
}

// A weightless dynamic body carried along x at a fixed speed.
Rigidbody2D& Mover(World& world, std::string name, Vec2 at, float speed, bool trigger = true) {
  GameObject& object = Place(world, std::move(name), at);
  Rigidbody2D& rb = AddBody(object, BodyType::kDynamic);
  rb.SetGravityScale(0);
  rb.SetVelocity({speed, 0});
  AddBox(object, {0.4f, 0.4f}, trigger);
  return rb;
}

TEST(PhysicsContacts, ATriggerReportsOncePerEntryToBothSides) {
  World world;
  Log log;
  GameObject& zone = Place(world, "zone", {2, 0});
  AddBox(zone, {1, 1}, true);
  zone.AddComponent<ContactLog>(log);
  Rigidbody2D& arrow = Mover(world, "arrow", {0, 0}, 10);
  arrow.gameObject().AddComponent<ContactLog>(log);

  Steps(world, 30);  // through the zone (several steps inside) and well past it
  EXPECT_EQ(Sorted(log), (Log{"arrow trigger:zone", "zone trigger:arrow"}));
  arrow.SetVelocity({-10, 0});
  Steps(world, 50);
  EXPECT_EQ(log.size(), 4u);  // back through it: a second entry
}

// Notes where its object was when a trigger contact reached it.
class WhereHit : public Component {
 public:
  void OnTriggerEnter2D(Collider2D&) override { at.push_back(transform().position().x); }
  std::vector<float> at;
};

TEST(PhysicsContacts, ATriggerIsReportedInTheStepThatFindsTheOverlap) {
  World world;
  AddBox(Place(world, "thin target", {2, 0}), {0.3f, 1}, true);
  // Half a unit a step, as a full-power arrow flies: it overlaps the target in one pose only.
  Rigidbody2D& arrow = Mover(world, "arrow", {0, 0}, 25);
  auto& where = arrow.gameObject().AddComponent<WhereHit>();
  Steps(world, 8);
  EXPECT_EQ(where.at.size(), 1u);
  for (float x : where.at) EXPECT_NEAR(x, 2, 1e-3f);
}

TEST(PhysicsContacts, AColliderOnAChildIsHeardOnItsBodysObjectToo) {
  World world;
  Log log;
  AddBox(Place(world, "zone", {2, 0}), {1, 1}, true);
  GameObject& arrow = Place(world, "arrow", {0, 0});
  Rigidbody2D& rb = AddBody(arrow, BodyType::kDynamic);
  rb.SetGravityScale(0);
  rb.SetVelocity({10, 0});
  GameObject& tip = Place(world, "tip", {0.3f, 0}, &arrow.transform());
  AddBox(tip, {0.4f, 0.1f}, true);
  arrow.AddComponent<ContactLog>(log);
  tip.AddComponent<ContactLog>(log);
  Steps(world, 20);
  EXPECT_EQ(log, (Log{"tip trigger:zone", "arrow trigger:zone"}));
  EXPECT_EQ(tip.GetComponent<BoxCollider2D>()->attachedRigidbody(), &rb);
}

TEST(PhysicsContacts, SolidsMeetingReportTheirContactPointsAndRelativeVelocity) {
  World world;
  Log log;
  GameObject& ground = Place(world, "ground", {0, -1});
  AddBox(ground, {20, 1});
  ground.AddComponent<ContactLog>(log);
  GameObject& crate = Place(world, "crate", {0, 1});
  AddBody(crate, BodyType::kDynamic, 2);
  AddBox(crate, {1, 1});
  auto& crate_log = crate.AddComponent<ContactLog>(log);
  Steps(world, 60);
  EXPECT_EQ(Sorted(log), (Log{"crate collision:ground", "ground collision:crate"}));
  const Collision2D& c = crate_log.last;
  EXPECT_EQ(c.otherCollider, crate.GetComponent<BoxCollider2D>());
  EXPECT_EQ(c.rigidbody(), nullptr);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_NEAR(c.contacts[0].point.y, -0.5f, 0.05f);
  EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-4f);          // pushes the crate up
  EXPECT_GT(c.relativeVelocity.y, 2.0f);                  // it fell onto the ground
  EXPECT_NEAR(crate.transform().position().y, 0, 0.02f);  // and rests on it
  // Reshaping it or switching its body type while it rests is no new meeting.
  crate.transform().SetLocalScale({1.1f, 1, 1});
  Steps(world, 2);
  crate.GetComponent<Rigidbody2D>()->SetBodyType(BodyType::kKinematic);
  crate.GetComponent<Rigidbody2D>()->SetBodyType(BodyType::kDynamic);
  Steps(world, 2);
  EXPECT_EQ(log.size(), 2u);
}

TEST(PhysicsContacts, TriggersOfNonDynamicBodiesMeetKinematicAndStaticColliders) {
  World world;
  Log log;
  // A kinematic blade walked into a kinematic hit zone, then into a bare static zone.
  GameObject& blade = Place(world, "blade", {0, 0});
  AddBody(blade, BodyType::kKinematic);
  AddBox(blade, {0.5f, 0.5f}, true);
  blade.AddComponent<ContactLog>(log);
  GameObject& zone = Place(world, "hit zone", {2, 0});
  AddBody(zone, BodyType::kKinematic);
  AddBox(zone, {0.5f, 0.5f});
  AddBox(Place(world, "removal zone", {4, 0}), {0.5f, 0.5f}, true);
  // Two bare colliders never meet each other, only the blade.
  GameObject& bare = Place(world, "bare", {4, 0});
  AddBox(bare, {0.5f, 0.5f}, true);
  bare.AddComponent<ContactLog>(log);
  for (int i = 0; i < 50; ++i) {
    blade.transform().Translate({0.1f, 0, 0});
    Steps(world, 1);
  }
  EXPECT_EQ(Sorted(log), (Log{"bare trigger:blade", "blade trigger:bare", "blade trigger:hit zone",
                              "blade trigger:removal zone"}));
}

TEST(PhysicsContacts, TheLayerMatrixKeepsLayersApart) {
  const int arrow = Layers::NameToLayer("arrow");
  const int shield = Layers::NameToLayer("Shield");
  for (bool collide : {true, false}) {
    Layers::SetCollision(arrow, shield, collide);
    World world;
    Log log;
    GameObject& wall = Place(world, "wall", {2, 0});
    wall.layer = shield;
    AddBox(wall, {1, 1}, true);
    wall.AddComponent<ContactLog>(log);
    Rigidbody2D& mover = Mover(world, "arrow", {0, 0}, 10);
    mover.gameObject().layer = arrow;
    Steps(world, 20);
    EXPECT_EQ(log.size(), collide ? 1u : 0u) << collide;
    EXPECT_EQ(Layers::Collides(shield, arrow), collide);
  }
  Layers::ResetCollisions();
}

TEST(PhysicsContacts, CollidersOfOneBodyNeverReportEachOther) {
  World world;
  Log log;
  GameObject& body = Place(world, "body", {0, 0});
  AddBody(body, BodyType::kKinematic);
  AddBox(body, {1, 1}, true);
  GameObject& part = Place(world, "part", {0.2f, 0}, &body.transform());
  AddBox(part, {1, 1});
  body.AddComponent<ContactLog>(log);
  part.AddComponent<ContactLog>(log);
  Steps(world, 5);
  EXPECT_TRUE(log.empty());
}

TEST(PhysicsContacts, RescalingATriggerWhileTouchingIsNoNewEntry) {
  World world;
  Log log;
  GameObject& shield = Place(world, "shield", {0, 0});
  AddBox(shield, {2, 2}, true);
  shield.AddComponent<ContactLog>(log);
  Mover(world, "arrow", {0, 0}, 0);
  for (float s : {1.0f, 1.1f, 1.2f, 1.3f}) {
    shield.transform().SetLocalScale({s, s, 1});
    Steps(world, 1);
  }
  EXPECT_EQ(log, Log{"shield trigger:arrow"});
}

// Destroys whatever it touches, and (optionally) switches itself off, from inside the event.
class Destroyer : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    ++hits;
    world().Destroy(&other.gameObject());
    if (deactivate_other) other.gameObject().SetActive(false);
  }
  int hits = 0;
  bool deactivate_other = false;
};

TEST(PhysicsContacts, DestroyingTheOtherObjectInsideTheHandlerIsSafe) {
  for (bool deactivate : {false, true}) {
    World world;
    Log log;
    // Two boundaries touched in the same step, by an arrow whose collider is on a child.
    auto& first = Place(world, "first", {1, 0}).AddComponent<Destroyer>();
    first.deactivate_other = deactivate;
    AddBox(first.gameObject(), {1, 1}, true);
    auto& second = Place(world, "second", {1, 0.3f}).AddComponent<Destroyer>();
    AddBox(second.gameObject(), {1, 1}, true);
    Rigidbody2D& arrow = Mover(world, "arrow", {0, 0}, 30);
    arrow.gameObject().AddComponent<ContactLog>(log);
    Steps(world, 3);
    EXPECT_EQ(world.Find("arrow"), nullptr);
    EXPECT_EQ(first.hits + second.hits, 1) << deactivate;
    EXPECT_TRUE(log.empty()) << deactivate;  // a doomed object hears nothing more
    Steps(world, 3);
  }
}

// Sticks the arrow that touches it: stops its body and makes it a child, as a shield does.
class Sticky : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    Rigidbody2D* rb = other.attachedRigidbody();
    rb->SetSimulated(false);
    rb->transform().SetParent(&transform());
    other.SetEnabled(false);
  }
};

TEST(PhysicsContacts, AHandlerMayStopAndReparentABody) {
  World world;
  GameObject& shield = Place(world, "shield", {2, 0});
  AddBody(shield, BodyType::kKinematic);
  AddBox(shield, {1, 1}, true);
  shield.AddComponent<Sticky>();
  Rigidbody2D& arrow = Mover(world, "arrow", {0, 0}, 10, false);
  Steps(world, 20);
  const Vec2 stuck = arrow.transform().position().xy();
  EXPECT_NEAR(stuck.x, 1.6f, 0.3f);
  EXPECT_EQ(arrow.transform().parent(), &shield.transform());
  shield.transform().Translate({0, 3, 0});
  Steps(world, 5);
  EXPECT_NEAR(arrow.transform().position().y, stuck.y + 3, 1e-4f);  // carried, not simulated
  EXPECT_NEAR(arrow.transform().position().x, stuck.x, 1e-4f);
}

}  // namespace
}  // namespace engine
