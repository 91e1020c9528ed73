/*
 * Checks line, ray, circle and overlap queries: which colliders they report, in what order and
 * with what contact data. Most tests share a row of three boxes built afresh for each test, and
 * compare the names of the objects hit. Box sizes are full widths, so a unit box at 2 spans 1.5 to
 * 2.5. New colliders and switched-off ones count for queries at once, while a moved or scaled
 * transform is seen after the next physics step.
 */
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "physics_scene.hpp"

namespace engine {
namespace {
using fixtures::AddBody;
using fixtures::AddBox;
using fixtures::Place;
using fixtures::Steps;

// Keeps the order of the hits, so comparing the result also checks the sorting.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h.collider->gameObject().name);
  return out;
}

// Three unit boxes on the x axis at 2, 4 and 6, made out of order; the middle one a trigger on
// a dynamic body, the far one on the "Enemy" layer.
class CastRow : public ::testing::Test {
 protected:
  // Far is made first and near last, so hits returned in creation order would fail the
  // nearest-first checks. Without gravity the middle box stays in the row.
  void SetUp() override {
    GameObject& far = Place(world, "far", {6, 0});
    far.layer = Layers::NameToLayer("Enemy");
    AddBox(far, {1, 1});
    GameObject& mid = Place(world, "mid", {4, 0});
    AddBody(mid, BodyType::kDynamic).SetGravityScale(0);
    AddBox(mid, {1, 1}, true);
    AddBox(Place(world, "near", {2, 0}), {1, 1});
  }
  World world;
};

TEST_F(CastRow, LinecastReportsEveryColliderNearestFirstWithPointsAndNormals) {
  const auto hits = Physics2D::LinecastAll(world, {0, 0}, {10, 0});
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "mid", "far"}));
  // The near face of each box, half a unit before its centre. The cast is 10 long, so 1.5 is a
  // fraction of 0.15.
  const float entries[] = {1.5f, 3.5f, 5.5f};
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_NEAR(hits[i].point.x, entries[i], 1e-4f);
    EXPECT_NEAR(hits[i].fraction, entries[i] / 10, 1e-5f);
    EXPECT_NEAR(hits[i].distance, entries[i], 1e-4f);
    EXPECT_NEAR(hits[i].normal.x, -1, 1e-5f);
  }
  EXPECT_EQ(hits[1].rigidbody(), hits[1].collider->attachedRigidbody());
  EXPECT_NE(hits[1].rigidbody(), nullptr);
  // The near box has no body of its own, so there is none to report.
  EXPECT_EQ(hits[0].rigidbody(), nullptr);
}

TEST_F(CastRow, MasksLeaveOutOtherLayers) {
  struct Case {
    uint32_t mask;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {Layers::kAll, {"near", "mid", "far"}},
      {Layers::Mask({"Enemy"}), {"far"}},
      {Layers::Mask({"Default"}), {"near", "mid"}},
      {Layers::Mask({"Ground", "Shield"}), {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(Physics2D::LinecastAll(world, {0, 0}, {10, 0}, c.mask)), c.expected) << c.mask;
    // A ray with a direction and a length must agree with the segment; 100 is long enough to pass
    // the whole row.
    EXPECT_EQ(Names(Physics2D::RaycastAll(world, {0, 0}, {1, 0}, 100, c.mask)), c.expected)
        << c.mask;
  }
}

// The start, 4.2, lies inside the middle box, which spans 3.5 to 4.5. There is no entry point, so
// the hit is the start itself with fraction 0 and a normal facing back along the cast. The near
// box is behind the start and does not appear.
TEST_F(CastRow, ACastStartingInsideAColliderHitsItAtOnce) {
  const auto hits = Physics2D::LinecastAll(world, {4.2f, 0}, {10, 0});
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"mid", "far"}));
  EXPECT_EQ(hits[0].fraction, 0);
  EXPECT_EQ(hits[0].point, (Vec2{4.2f, 0}));
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-5f);
  // A segment that never leaves the collider still meets it.
  EXPECT_EQ(Names(Physics2D::LinecastAll(world, {3.8f, 0.1f}, {4.2f, -0.1f})),
            std::vector<std::string>{"mid"});
  // A segment of no length acts as a point test, even though it has no direction.
  EXPECT_EQ(Names(Physics2D::LinecastAll(world, {4, 0}, {4, 0})), std::vector<std::string>{"mid"});
}

TEST_F(CastRow, CircleCastSweepsAndAtDistanceZeroReportsWhatItOverlaps) {
  // The centre is 0.3 up, still within the box's half height, so the circle meets a flat face and
  // the normal is straight.
  const auto swept = Physics2D::CircleCastAll(world, {0, 0.3f}, 0.5f, {1, 0}, 10);
  ASSERT_EQ(Names(swept), (std::vector<std::string>{"near", "mid", "far"}));
  EXPECT_NEAR(swept[0].fraction, 0.1f, 0.01f);  // the circle's edge meets x = 1.5 after 1 unit
  EXPECT_NEAR(swept[0].point.x, 1.5f, 0.02f);
  EXPECT_NEAR(swept[0].normal.x, -1, 0.01f);
  // Passing above the row misses it.
  EXPECT_TRUE(Physics2D::CircleCastAll(world, {0, 1.2f}, 0.5f, {1, 0}, 10).empty());

  // From 3, the faces at 2.5 and 3.5 are both 0.5 away: a radius of 0.6 reaches them and 0.4 does
  // not.
  const auto here = Physics2D::CircleCastAll(world, {3, 0}, 0.6f, {1, 0}, 0);
  EXPECT_EQ(Names(here), (std::vector<std::string>{"near", "mid"}));
  for (const auto& h : here) EXPECT_EQ(h.fraction, 0);
  EXPECT_TRUE(Physics2D::CircleCastAll(world, {3, 0}, 0.4f, {1, 0}, 0).empty());
}

TEST_F(CastRow, OverlapQueriesFindTheCollidersAtAPointOrInACircle) {
  EXPECT_EQ(Physics2D::OverlapPoint(world, {4.3f, 0.3f})->gameObject().name, "mid");
  // 3 is in the gap between the near and the middle box.
  EXPECT_EQ(Physics2D::OverlapPoint(world, {3, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint(world, {4.3f, 0}, Layers::Mask({"Enemy"})), nullptr);
  EXPECT_EQ(Physics2D::OverlapPointAll(world, {6, 0}).size(), 1u);

  std::vector<std::string> names;
  // The outer boxes begin 1.5 from the centre, so a radius of 1.6 just reaches them.
  for (Collider2D* c : Physics2D::OverlapCircleAll(world, {4, 0}, 1.6f))
    names.push_back(c->gameObject().name);
  // Sorted because overlap results have no distance to order them by; the test does not depend on
  // their order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"far", "mid", "near"}));
  EXPECT_EQ(Physics2D::OverlapCircleAll(world, {4, 0}, 1.6f, Layers::Mask({"Enemy"})).size(), 1u);
}

TEST_F(CastRow, CollidersOutOfTheSimulationAreNotSeen) {
  // Three ways to leave the simulation, one for each box: the collider disabled, the object
  // inactive, the body not simulated.
  world.Find("near")->GetComponent<BoxCollider2D>()->SetEnabled(false);
  world.Find("far")->SetActive(false);
  world.Find("mid")->GetComponent<Rigidbody2D>()->SetSimulated(false);
  EXPECT_TRUE(Physics2D::LinecastAll(world, {0, 0}, {10, 0}).empty());
  world.Find("mid")->GetComponent<Rigidbody2D>()->SetSimulated(true);
  EXPECT_EQ(Names(Physics2D::LinecastAll(world, {0, 0}, {10, 0})), std::vector<std::string>{"mid"});
}

TEST(PhysicsCasts, ShapesFollowTheirTransformsAfterTheNextStep) {
  World world;
  GameObject& wall = Place(world, "wall", {0, 0});
  AddBox(wall, {1, 1});
  wall.transform().SetPosition({5, 0});
  // Carries the new position over to the collider; the query reads the physics shapes, not the
  // transform.
  Steps(world, 1);
  auto hits = Physics2D::LinecastAll(world, {0, 0}, {10, 0});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].point.x, 4.5f, 1e-4f);

  // Scale, a scaled parent and a mirroring parent all reshape the collider.
  GameObject& parent = Place(world, "parent", {0, 0});
  wall.transform().SetParent(&parent.transform());
  // The wall keeps its world position of 5 when parented, so a scale of -2 takes it to -10 and
  // doubles its width to 2.
  parent.transform().SetLocalScale({-2, 1, 1});
  Steps(world, 1);
  hits = Physics2D::LinecastAll(world, {-20, 0}, {0, 0});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].point.x, -11, 1e-3f);  // the wall now spans -11 .. -9
}

TEST(PhysicsCasts, AShapeScaledToNothingAppearsWhenItGrows) {
  World world;
  GameObject& shield = Place(world, "shield", {3, 0});
  shield.transform().SetLocalScale({0, 0, 1});
  // With no extent the collider has no shape to hit, but it must stay known so that a later step
  // can build one.
  AddBox(shield, {1, 2}, true);
  EXPECT_TRUE(Physics2D::LinecastAll(world, {0, 0}, {10, 0}).empty());
  shield.transform().SetLocalScale({1, 1, 1});
  Steps(world, 1);
  EXPECT_EQ(Physics2D::LinecastAll(world, {0, 0}, {10, 0}).size(), 1u);
}

TEST(PhysicsCasts, EveryShapeKindIsHitOnceAtItsSurface) {
  World world;
  auto& circle = Place(world, "circle", {0, 0}).AddComponent<CircleCollider2D>();
  circle.SetRadius(0.5f);
  auto& capsule = Place(world, "capsule", {0, 0}).AddComponent<CapsuleCollider2D>();
  capsule.SetSize({1, 3});
  // An L shape: concave, so it is split; the cast crosses two of its pieces.
  auto& polygon = Place(world, "polygon", {0, 0}).AddComponent<PolygonCollider2D>();
  // The notch is the upper right quarter. The cast at height 0.5 from the right passes through it
  // and meets the upright part at x = 0, not at 1.
  polygon.SetPoints({{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}});
  auto& edge = Place(world, "edge", {0, 0}).AddComponent<EdgeCollider2D>();
  // An open line of two segments, the left side and the top, with no inside.
  edge.SetPoints({{-1, -1}, {-1, 1}, {1, 1}});
  struct Case {
    Collider2D* collider;
    Vec2 from, to;
    Vec2 expected;
  };
  const Case cases[] = {
      {&circle, {-5, 0}, {0, 0}, {-0.5f, 0}},
      {&capsule, {0, 5}, {0, 0}, {0, 1.5f}},
      {&capsule, {-5, 1}, {0, 1}, {-0.5f, 1}},
      {&polygon, {5, 0.5f}, {-5, 0.5f}, {0, 0.5f}},
      {&polygon, {-0.5f, -5}, {-0.5f, 5}, {-0.5f, -1}},
      {&edge, {0, 5}, {0, 0}, {0, 1}},
  };
  for (const Case& c : cases) {
    const std::string name = c.collider->gameObject().name;
    std::vector<GameObject*> others;
    // All the shapes sit at the origin, so the others are switched off for the query and back on
    // before the next case needs them.
    for (const auto& o : world.objects()) {
      if (o.get() != &c.collider->gameObject()) others.push_back(o.get());
    }
    for (GameObject* o : others) o->SetActive(false);
    const auto hits = Physics2D::LinecastAll(world, c.from, c.to);
    for (GameObject* o : others) o->SetActive(true);
    // One hit even where the cast crosses several pieces of one collider; this also guards the
    // reads of hits[0].
    ASSERT_EQ(hits.size(), 1u) << name;
    EXPECT_NEAR(hits[0].point.x, c.expected.x, 0.02f) << name;
    EXPECT_NEAR(hits[0].point.y, c.expected.y, 0.02f) << name;
  }
}

}  // namespace
}  // namespace engine
