/*
 * Covers three pieces of Input state beside the touches themselves: whether a touch belongs to the
 * interface, whether the application has focus, and the back key. Each test pushes input, ticks
 * the world and then queries. Marks are set by touch id after the tick that creates the touch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_summary.hpp"
#include "support/frame_time.hpp"

namespace engine {
namespace {

using fixtures::TouchSummary;

TEST(OverUi, MarkedTouchStaysOverUiUntilItIsGone) {
  World world;
  Input& input = world.System<Input>();
  input.PushFingerDown(7, {10, 10});
  world.Tick(kFrame);
  // Takes the touch id 0, not the device's finger number 7.
  input.MarkTouchOverUi(0);

  input.PushFingerMove(7, {900, 900});  // dragged off the element
  world.Tick(kFrame);
  EXPECT_TRUE(input.IsPointerOverUi(0));
  input.PushFingerUp(7, {900, 900});
  world.Tick(kFrame);
  EXPECT_TRUE(input.IsPointerOverUi(0)) << "still over the interface in its ended frame";

  // The next touch to get id 0 starts clean.
  input.PushFingerDown(8, {500, 500});
  // The ended frame is over by this tick, so id 0 is free again and the old mark must not pass to
  // its new owner.
  world.Tick(kFrame);
  EXPECT_EQ(TouchSummary(input), "0:began@500,500");
  EXPECT_FALSE(input.IsPointerOverUi(0));
}

TEST(OverUi, QueryAnswersForUnmarkedFingersAndUnknownMarksAreIgnored) {
  World world;
  Input& input = world.System<Input>();
  // The query is asked by id and needs no touch: id 1 is over the interface although no finger is
  // down.
  input.SetPointerOverUiQuery([](int finger_id) { return finger_id == 1; });
  Log::SetQuiet(true);
  input.MarkTouchOverUi(3);
  Log::SetQuiet(false);
  EXPECT_FALSE(input.IsPointerOverUi(0));
  EXPECT_TRUE(input.IsPointerOverUi(1));
  EXPECT_FALSE(input.IsPointerOverUi(3));
}

// Notes each focus change it is told about. It keeps a reference to the caller's vector, so the
// vector has to be alive whenever a change is delivered.
class FocusListener : public Component {
 public:
  explicit FocusListener(std::vector<bool>& seen) : seen_(seen) {}
  void OnApplicationFocus(bool focused) override { seen_.push_back(focused); }

 private:
  std::vector<bool>& seen_;
};

TEST(Focus, ChangesReachComponentsOnceAndLossCancelsTouches) {
  World world;
  Input& input = world.System<Input>();
  std::vector<bool> seen;
  world.CreateObject("listener").AddComponent<FocusListener>(seen);

  input.PushFingerDown(1, {3, 3});
  input.PushMouseDown(0, {6, 6});
  world.Tick(kFrame);
  input.PushFocus(true);  // no change: nobody hears it
  // Losing focus cancels the finger and the mouse's touch where they last were, and also lets go
  // of the mouse button, since its release may never arrive.
  input.PushFocus(false);
  world.Tick(kFrame);
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_FALSE(input.hasFocus());
  EXPECT_EQ(TouchSummary(input), "0:cancelled@3,3 1:cancelled@6,6");
  EXPECT_FALSE(input.GetMouseButton(0));

  input.PushFocus(true);
  world.Tick(kFrame);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  // Cancelled touches do not come back with the focus.
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(BackKey, IsPressedForOneFrameOnly) {
  World world;
  Input& input = world.System<Input>();
  input.PushBack();
  world.Tick(kFrame);
  EXPECT_TRUE(input.backKeyPressed());
  world.Tick(kFrame);
  EXPECT_FALSE(input.backKeyPressed());
}

}  // namespace
}  // namespace engine
