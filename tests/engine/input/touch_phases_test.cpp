/*
 * Pins down how pushed fingers and mouse buttons turn into touches with ids and phases, one world
 * tick per frame. One table of finger frames is played twice, as live pushes and as a parsed
 * script, and both must give the same summaries. The mouse table does the same kind of walk for
 * the left button acting as a finger. Rows in both tables build on the state left by the rows
 * before them, so they cannot be reordered or removed singly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_summary.hpp"
#include "support/frame_time.hpp"

namespace engine {
namespace {

using fixtures::TouchSummary;

struct FrameCase {
  // The frame number inside the text must equal the row's index, because the joined script no
  // longer knows which row an entry came from. Empty means no entries for that frame.
  const char* script;  // this frame's entries, joined into one script
  std::function<void(Input&)> live;
  const char* seen;
};

// The same input pushed live and replayed from a script must give the same touches.
const std::vector<FrameCase>& FingerFrames() {
  // Built once and shared by reference; the test uses it first to assemble the script and then to
  // run the frames.
  static const std::vector<FrameCase> frames = {
      {R"({"frame": 0, "finger": 5, "phase": "began", "x": 100, "y": 200})",
       [](Input& in) {
         in.PushFingerDown(5, {100, 200});
       },
       "0:began@100,200"},
      {"", [](Input&) {}, "0:stationary@100,200"},
      {R"({"frame": 2, "finger": 5, "phase": "moved", "x": 130, "y": 210})",
       [](Input& in) {
         in.PushFingerMove(5, {130, 210});
       },
       "0:moved@130,210"},
      {R"({"frame": 3, "finger": 8, "phase": "began", "x": 900, "y": 50},
          {"frame": 3, "finger": 5, "phase": "stationary", "x": 130, "y": 210})",
       [](Input& in) {
         // Finger 5 is not pushed here, yet it shows as stationary, just as the explicit
         // stationary entry does in the script. The report lists the older touch first although
         // the script names finger 8 first.
         in.PushFingerDown(8, {900, 50});
       },
       "0:stationary@130,210 1:began@900,50"},
      {R"({"frame": 4, "finger": 5, "phase": "ended", "x": 140, "y": 215},
          {"frame": 4, "finger": 8, "phase": "moved", "x": 905, "y": 60})",
       [](Input& in) {
         in.PushFingerUp(5, {140, 215});
         in.PushFingerMove(8, {905, 60});
       },
       "0:ended@140,215 1:moved@905,60"},
      // The ended touch is gone; a new finger takes the freed id 0.
      {R"({"frame": 5, "finger": 8, "phase": "cancelled", "x": 905, "y": 60},
          {"frame": 5, "finger": 9, "phase": "began", "x": 1, "y": 2})",
       [](Input& in) {
         // Report order is by age, not by id: finger 8 holds id 1 but began earlier, so it comes
         // before the new touch with id 0.
         in.PushFingerCancel(8, {905, 60});
         in.PushFingerDown(9, {1, 2});
       },
       "1:cancelled@905,60 0:began@1,2"},
      // A tap within one frame still shows as began, then ended.
      {R"({"frame": 6, "finger": 9, "phase": "ended", "x": 1, "y": 2},
          {"frame": 6, "finger": 4, "phase": "began", "x": 7, "y": 7},
          {"frame": 6, "finger": 4, "phase": "moved", "x": 8, "y": 8},
          {"frame": 6, "finger": 4, "phase": "ended", "x": 9, "y": 9})",
       [](Input& in) {
         // Finger 9 still owns id 0 in its ended frame, so finger 4 gets id 1, freed by the cancel
         // one frame before. The move is folded into the began position, 8,8, while the release at
         // 9,9 is held back for the next frame.
         in.PushFingerUp(9, {1, 2});
         in.PushFingerDown(4, {7, 7});
         in.PushFingerMove(4, {8, 8});
         in.PushFingerUp(4, {9, 9});
       },
       "0:ended@1,2 1:began@8,8"},
      {"", [](Input&) {}, "1:ended@9,9"},
      {"", [](Input&) {}, ""},
  };
  return frames;
}

TEST(TouchPhases, ReplayedScriptMatchesLivePushesFrameByFrame) {
  std::string script = "[";
  for (const FrameCase& frame : FingerFrames()) {
    // An empty row would leave a stray comma and break the JSON.
    if (*frame.script == '\0') continue;
    // A size above 1 means something already follows the opening bracket.
    if (script.size() > 1) script += ',';
    script += frame.script;
  }
  script += "]";
  auto parsed = InputScript::Parse(script);
  ASSERT_TRUE(parsed.script) << parsed.error;

  World live_world;
  World replay_world;
  Input& live = live_world.System<Input>();
  Input& replay = replay_world.System<Input>();
  // Started before the first tick, so that script frame 0 falls on the same tick as row 0.
  replay.PlayScript(*parsed.script);

  for (size_t f = 0; f < FingerFrames().size(); ++f) {
    FingerFrames()[f].live(live);
    live_world.Tick(kFrame);
    replay_world.Tick(kFrame);
    EXPECT_EQ(TouchSummary(live), FingerFrames()[f].seen) << "frame " << f;
    EXPECT_EQ(TouchSummary(replay), FingerFrames()[f].seen) << "frame " << f << " (replay)";
  }
  // The last entries belong to frame 6 and nine frames have run, so nothing is left to play.
  EXPECT_TRUE(replay.scriptFinished());
}

TEST(TouchPhases, DeltaIsTheMovementSinceLastFrame) {
  World world;
  Input& input = world.System<Input>();
  input.PushFingerDown(1, {10, 10});
  world.Tick(kFrame);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{0, 0}));
  input.PushFingerMove(1, {15, 12});
  input.PushFingerMove(1, {20, 30});
  world.Tick(kFrame);
  // Both moves count as one: from 10,10 to 20,30 is 10,20. Measured from the previous push it
  // would be 5,18.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{10, 20}));
  world.Tick(kFrame);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{0, 0}));
}

TEST(TouchPhases, SameFingerIdOnTwoDevicesIsTwoTouches) {
  World world;
  Input& input = world.System<Input>();
  // A touch is known by device and finger together; by finger alone the second press would hit the
  // first touch.
  input.PushFingerDown(0, {1, 1}, /*device=*/10);
  input.PushFingerDown(0, {2, 2}, /*device=*/11);
  world.Tick(kFrame);
  EXPECT_EQ(TouchSummary(input), "0:began@1,1 1:began@2,2");
}

// One frame of mouse input. The three flags are about button 0 only; the right button is checked
// after the loop.
struct MouseFrame {
  std::function<void(Input&)> push;
  const char* seen;
  bool held, pressed, released;
};

TEST(MouseAsFinger, LeftButtonDrivesFingerZero) {
  const std::vector<MouseFrame> frames = {
      {[](Input& in) {
         in.PushMouseMove({50, 50});
       },
       "", false, false, false},
      {[](Input& in) {
         in.PushMouseDown(0, {60, 70});
       },
       "0:began@60,70", true, true, false},
      {[](Input&) {}, "0:stationary@60,70", true, false, false},
      {[](Input& in) {
         in.PushMouseMove({80, 75});
       },
       "0:moved@80,75", true, false, false},
      {[](Input& in) {
         in.PushMouseUp(0, {81, 76});
       },
       "0:ended@81,76", false, false, true},
      {[](Input& in) {
         // With no button held, a moving mouse is not a touch; only mousePosition follows it.
         in.PushMouseMove({200, 200});
       },
       "", false, false, false},
      // The right button is only a button.
      {[](Input& in) {
         in.PushMouseDown(1, {5, 5});
       },
       "", false, false, false},
  };
  World world;
  Input& input = world.System<Input>();
  for (size_t f = 0; f < frames.size(); ++f) {
    frames[f].push(input);
    world.Tick(kFrame);
    EXPECT_EQ(TouchSummary(input), frames[f].seen) << "frame " << f;
    EXPECT_EQ(input.GetMouseButton(0), frames[f].held) << "frame " << f;
    EXPECT_EQ(input.GetMouseButtonDown(0), frames[f].pressed) << "frame " << f;
    EXPECT_EQ(input.GetMouseButtonUp(0), frames[f].released) << "frame " << f;
  }
  // No tick has run since the last row, so its press still counts as new.
  EXPECT_TRUE(input.GetMouseButton(1));
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_EQ(input.mousePosition(), (Vec2{5, 5}));
}

TEST(MouseAsFinger, RealTouchHoldingZeroKeepsIt) {
  World world;
  Input& input = world.System<Input>();
  input.PushFingerDown(3, {1, 1});
  world.Tick(kFrame);
  input.PushMouseDown(0, {9, 9});
  world.Tick(kFrame);
  // Touch ids go to the lowest free number, so the mouse takes 1 while finger 3 keeps 0.
  EXPECT_EQ(TouchSummary(input), "0:stationary@1,1 1:began@9,9");
}

TEST(MouseAsFinger, ClickWithinOneFrameBeginsThenEnds) {
  World world;
  Input& input = world.System<Input>();
  input.PushMouseDown(0, {4, 4});
  input.PushMouseUp(0, {4, 4});
  world.Tick(kFrame);
  EXPECT_EQ(TouchSummary(input), "0:began@4,4");
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // The button reports press and release in the same frame, but the touch needs two frames so that
  // both began and ended can be seen.
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  world.Tick(kFrame);
  EXPECT_EQ(TouchSummary(input), "0:ended@4,4");
}

}  // namespace
}  // namespace engine
