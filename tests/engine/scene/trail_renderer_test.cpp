#include "engine/scene/trail_renderer.hpp"

#include "engine/scene/scene_fixture.hpp"

namespace engine::fixtures {
namespace {

constexpr float kStepPerFrame = 0.2f;  // 12 units a second

class TrailRendererTest : public SceneFixture {
 protected:
  TrailRendererTest() : arrow(world.CreateObject("arrow")) {
    arrow.transform().SetPosition({-10, 0});
    trail = &arrow.AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = trail->endWidth = 0.5f;
    trail->startColor = trail->endColor = kRed;
  }
  // Moves the arrow along +x one step before each frame.
  void Fly(int frames) {
    for (int i = 0; i < frames; ++i) {
      arrow.transform().Translate({kStepPerFrame, 0});
      Step();
    }
  }

  GameObject& arrow;
  TrailRenderer* trail;
};

TEST_F(TrailRendererTest, DrawsBehindTheObjectAndShortensAfterItsTime) {
  Fly(10);  // 2 units in a sixth of a second, younger than the trail's time
  Rasterise();
  EXPECT_TRUE(Near(At({-9.7f, 0}), kRed));
  EXPECT_TRUE(Near(At({-8.2f, 0}), kRed));
  EXPECT_TRUE(IsBackground({-7.6f, 0}));  // ahead of the arrow

  Fly(50);  // now at x = 2; only the last quarter second (3 units) remains
  Rasterise();
  EXPECT_TRUE(Near(At({1.8f, 0}), kRed));
  EXPECT_TRUE(Near(At({-0.6f, 0}), kRed));
  EXPECT_TRUE(IsBackground({-1.6f, 0}));
  EXPECT_TRUE(IsBackground({-9.7f, 0}));

  Step(20);  // resting: every point ages away
  Rasterise();
  EXPECT_TRUE(IsBackground({1.0f, 0}));
  EXPECT_LE(trail->positionCount(), 1);
}

TEST_F(TrailRendererTest, FadesTowardsTheEndColour) {
  trail->time = 1;
  trail->endColor = Color{1, 0, 0, 0};
  Fly(30);  // from -10 to -4
  Rasterise();
  const float head = At({-4.2f, 0}).g, middle = At({-7, 0}).g, tail = At({-9.8f, 0}).g;
  const float sky = camera->backgroundColor.g;
  EXPECT_LT(head, 0.1f);
  EXPECT_NEAR(middle, sky * 0.5f, 0.05f);
  EXPECT_NEAR(tail, sky, 0.05f);
}

TEST_F(TrailRendererTest, StopsRecordingWhenNotEmittingAndClearsAtOnce) {
  trail->time = 1;
  Fly(10);
  const int recorded = trail->positionCount();
  EXPECT_GE(recorded, 9);

  trail->emitting = false;
  Fly(10);
  EXPECT_EQ(trail->positionCount(), recorded);
  EXPECT_NEAR(trail->GetPosition(recorded - 1).x, -8, 1e-4f);
  Rasterise();
  EXPECT_TRUE(Near(At({-9, 0}), kRed));  // the old ribbon stays until it ages
  EXPECT_TRUE(IsBackground({-7, 0}));    // and does not reach the moved object

  trail->Clear();
  Step();
  Rasterise();
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_TRUE(IsBackground({-9, 0}));
}

// An arrow in the ground: its trail rests on one point, draws nothing, and once moved again its
// ribbon starts where it stood, that point ageing from the moment it left.
TEST_F(TrailRendererTest, AfterALongStandItsRibbonStartsWhereItStoodForItsTime) {
  Fly(5);  // at -9
  Step(60);  // a second standing, four times the trail's time
  EXPECT_EQ(trail->positionCount(), 1);
  Rasterise();
  EXPECT_TRUE(IsBackground({-9.1f, 0}));

  Fly(10);  // a sixth of a second on
  EXPECT_NEAR(trail->GetPosition(0).x, -9, 1e-4f) << "the point it stood on";
  Rasterise();
  EXPECT_TRUE(Near(At({-8.9f, 0}), kRed));
  Fly(8);  // more than its time since it left
  EXPECT_GT(trail->GetPosition(0).x, -9 + kStepPerFrame / 2);
  Rasterise();
  EXPECT_TRUE(IsBackground({-8.9f, 0}));
}

}  // namespace
}  // namespace engine::fixtures
