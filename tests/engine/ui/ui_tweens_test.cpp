/*
 * Runs UI tweens against a world that is ticked by hand and looks at their targets midway and
 * after the end. Midway the checks are loose ranges; at the end they ask for the exact target
 * value. The tests also cover when the start value is read and what becomes of a tween whose
 * target is destroyed.
 */
#include "engine/ui/ui_tweens.hpp"

#include "support/frame_time.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

using fixtures::UiScene;


// Ticks whole frames until the time is reached, so it can run over by up to a frame. The tests
// therefore wait a little longer than a tween lasts before they check its end.
void RunFor(World& world, float seconds) {
  for (float t = 0; t < seconds; t += kFrame) world.Tick(kFrame);
}

TEST(UiTweens, AnchoredPositionSlidesToItsTargetWithEaseAndCallback) {
  UiScene scene;
  RectTransform& share = scene.Element("share_right", {200, 0}, {100, 100});
  bool done = false;
  TweenAnchoredPosition(scene.world, share, {-120, -120}, 0.5f)
      .SetEase(Ease::kOutBounce)
      .OnComplete([&] { done = true; });
  RunFor(scene.world, 0.25f);
  // A bounce at the end stays between start and target, so at half time x must lie strictly
  // between 200 and -120.
  EXPECT_LT(share.anchoredPosition.x, 200);
  EXPECT_GT(share.anchoredPosition.x, -120);
  RunFor(scene.world, 0.3f);
  EXPECT_EQ(share.anchoredPosition, (Vec2{-120, -120}));
  EXPECT_TRUE(done);
}

TEST(UiTweens, FillAmountRunsFromWhereItIsWhenTheDelayEnds) {
  UiScene scene;
  Image& indicator = scene.Box("reload", {0, 0}, {100, 100}, {1, 1, 1, 1});
  indicator.fillMethod = FillMethod::kRadial360;
  indicator.fillAmount = 1;
  TweenFillAmount(scene.world, indicator, 1, 1).SetDelay(0.5f);
  // At 1.0 s the tween is halfway through its run after the delay, near 0.2 + 0.8 / 2 = 0.6. Had
  // it read its start when it was created, it would run from 1 to 1 and break the upper limit
  // below.
  indicator.fillAmount = 0.2f;  // changed before the delay is over
  RunFor(scene.world, 1.0f);
  EXPECT_GT(indicator.fillAmount, 0.4f);
  EXPECT_LT(indicator.fillAmount, 0.8f);
  RunFor(scene.world, 0.6f);
  EXPECT_EQ(indicator.fillAmount, 1);
}

TEST(UiTweens, ScaleAndDestroyedTargets) {
  UiScene scene;
  RectTransform& badge = scene.Element("new_high_score", {0, 0}, {100, 100});
  // Starts from nothing in x and y but keeps z at 1, as the tween's single number is expected to
  // give (1, 1, 1).
  badge.transform().SetLocalScale({0, 0, 1});
  TweenUiScale(scene.world, badge, 1, 0.5f);
  RunFor(scene.world, 0.6f);
  EXPECT_EQ(badge.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_NEAR(badge.ScreenRect().Width(), 100, 0.01f);

  bool called = false;
  TweenAnchoredPosition(scene.world, badge, {50, 50}, 0.5f).OnComplete([&] { called = true; });
  // Destroying the target must end the tween quietly, without its callback. `badge` refers to a
  // dead object from here on and must not be used again.
  scene.world.Destroy(&badge.gameObject());
  RunFor(scene.world, 0.6f);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
