/*
 * Checks how a JSON text becomes a list of timed input events. Parse returns either a script or an
 * error, and the tests read both sides of that result. A table of bad texts pins down the message
 * for each kind of fault, including the index of the entry at fault. One good text then shows how
 * entries turn into events: one may give none, one or two, so places in the result can differ from
 * places in the script.
 */
#include "engine/input/input_script.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// One text that must be refused. The name labels the case in test output, so it may hold only what
// a GoogleTest name allows.
struct BadScript {
  const char* name;
  const char* json;
  const char* message;  // part of the error that must be there
};

void PrintTo(const BadScript& c, std::ostream* os) { *os << c.name; }

class MalformedScripts : public ::testing::TestWithParam<BadScript> {};

// A single bad entry refuses the whole text: no script comes back, even when the entries before it
// are good. The error is searched for the expected part, not compared whole, so wording around it
// may change.
TEST_P(MalformedScripts, AreRejectedWithTheReasonAndEntry) {
  const auto result = InputScript::Parse(GetParam().json);
  EXPECT_FALSE(result.script);
  EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
}

// Entries are counted from 0. The two huge frames fail differently: 9223372036854775807 still fits
// a signed 64-bit integer and fails the range check, while 18446744073709551615 fits only an
// unsigned one. 1e39 is a valid JSON number but beyond a float's largest value, about 3.4e38, so
// it counts as not finite. In FramesOutOfOrder the frames 4 and 5 may follow each other, then 3
// falls behind 5 and entry 2 is named. Fields are checked per kind of entry, so "finger" is
// unknown beside "key", and "x" beside "tap".
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedScripts,
    ::testing::Values(
        BadScript{"NotJson", R"([{"frame": 0, "key": "back"},)", "not valid JSON"},
        BadScript{"NotAnArray", R"({"frame": 0, "key": "back"})", "must be a JSON array"},
        BadScript{"EntryNotAnObject", R"([{"frame": 0, "key": "back"}, 3])", "entry 1: must be an object"},
        BadScript{"MissingFrame", R"([{"finger": 0, "phase": "began", "x": 1, "y": 1}])",
                  "entry 0: missing \"frame\""},
        BadScript{"NegativeFrame", R"([{"frame": -1, "key": "back"}])", "entry 0: \"frame\" must be from 0 to 2147483647"},
        BadScript{"FrameAboveIntRange", R"([{"frame": 9223372036854775807, "key": "back"}])", "entry 0: \"frame\" must be from 0 to 2147483647"},
        BadScript{"FrameBeyondAnyInteger", R"([{"frame": 18446744073709551615, "key": "back"}])", "entry 0: \"frame\" is out of range"},
        BadScript{"NegativeFinger", R"([{"frame": 0, "finger": -1, "phase": "began", "x": 1, "y": 1}])",
                  "entry 0: \"finger\" must be from 0 to 9"},
        BadScript{"FingerTooHigh", R"([{"frame": 0, "finger": 10, "phase": "began", "x": 1, "y": 1}])",
                  "entry 0: \"finger\" must be from 0 to 9"},
        BadScript{"PhaseNotAString", R"([{"frame": 0, "finger": 0, "phase": 3, "x": 1, "y": 1}])", "entry 0: \"phase\" must be a string"},
        BadScript{"XNotFinite", R"([{"frame": 0, "finger": 0, "phase": "began", "x": 1e39, "y": 1}])",
                  "entry 0: \"x\" must be a finite number of pixels"},
        BadScript{"YNotFinite", R"([{"frame": 0, "mouse": 0, "down": true, "x": 1, "y": -1e39}])",
                  "entry 0: \"y\" must be a finite number of pixels"},
        BadScript{"KeyNotAString", R"([{"frame": 0, "key": 1}])", "entry 0: \"key\" must be a string"},
        BadScript{"FractionalFrame", R"([{"frame": 1.5, "key": "back"}])", "entry 0: \"frame\" must be an integer"},
        BadScript{"UnknownPhase", R"([{"frame": 0, "finger": 0, "phase": "lifted", "x": 1, "y": 1}])",
                  "entry 0: unknown phase \"lifted\""},
        BadScript{"TouchMissingX", R"([{"frame": 0, "finger": 0, "phase": "began", "y": 1}])",
                  "entry 0: missing \"x\""},
        BadScript{"TouchMissingY", R"([{"frame": 0, "finger": 0, "phase": "moved", "x": 1}])",
                  "entry 0: missing \"y\""},
        BadScript{"XAsAString", R"([{"frame": 0, "finger": 0, "phase": "began", "x": "1", "y": 1}])",
                  "entry 0: \"x\" must be a number"},
        BadScript{"FramesOutOfOrder", R"([{"frame": 4, "key": "back"}, {"frame": 5, "key": "back"},
                      {"frame": 3, "key": "back"}])",
                  "entry 2: frame 3 comes after frame 5"},
        BadScript{"UnknownField", R"([{"frame": 0, "finger": 0, "phase": "began", "x": 1, "y": 1, "z": 0}])",
                  "entry 0: unknown key \"z\""},
        BadScript{"KeyEntryWithAFinger", R"([{"frame": 0, "key": "back", "finger": 1}])", "entry 0: unknown key"},
        BadScript{"UnknownKeyName", R"([{"frame": 0, "key": "home"}])", "entry 0: unknown key name"},
        BadScript{"FocusNotABool", R"([{"frame": 0, "focus": "no"}])", "entry 0: \"focus\" must be true or false"},
        BadScript{"MouseButtonTooHigh", R"([{"frame": 0, "mouse": 3, "down": true}])",
                  "entry 0: \"mouse\" must be 0, 1 or 2"},
        BadScript{"MouseMissingDown", R"([{"frame": 0, "mouse": 1}])", "entry 0: missing \"down\""},
        BadScript{"MouseMissingY", R"([{"frame": 0, "mouse": 1, "down": true, "x": 4}])", "entry 0: missing \"y\""},
        BadScript{"EmptyTapName", R"([{"frame": 0, "tap": ""}])", "entry 0: \"tap\" must be the name of a button"},
        BadScript{"TapNameNotAString", R"([{"frame": 0, "tap": 7}])", "entry 0: \"tap\" must be the name of a button"},
        BadScript{"TapWithAPosition", R"([{"frame": 0, "tap": "Play", "x": 1}])", "entry 0: unknown key \"x\""},
        BadScript{"NegativeWithin", R"([{"frame": 0, "tap": "Play", "within": -1}])",
                  "entry 0: \"within\" must be a number of frames from 0 to 2147483647"},
        BadScript{"NoEventAtAll", R"([{"frame": 0}])", "entry 0: needs one of"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return std::string(info.param.name); });

TEST(InputScript, ATextLargerThanTheCapIsRefusedUnread) {
  // One byte over the cap and nothing but spaces. Parsed as JSON it would fail with another
  // message, so the size error shows that the length is checked first.
  const std::string huge(InputScript::kMaxBytes + 1, ' ');
  const auto result = InputScript::Parse(huge);
  EXPECT_FALSE(result.script);
  EXPECT_NE(result.error.find("is more than the"), std::string::npos) << result.error;
}

TEST(InputScript, ReadsEveryKindOfEntry) {
  const auto result = InputScript::Parse(R"([
      {"frame": 0, "finger": 2, "phase": "began", "x": 10.5, "y": 20},
      {"frame": 0, "finger": 2, "phase": "stationary", "x": 10.5, "y": 20},
      {"frame": 3, "key": "back"},
      {"frame": 3, "focus": false},
      {"frame": 7, "mouse": 1, "down": true, "x": 4, "y": 5},
      {"frame": 8, "mouse": 0, "down": false},
      {"frame": 8, "tap": "Play"}])");
  // Ends the test on failure, because the lines below dereference the script.
  ASSERT_TRUE(result.script) << result.error;
  using Kind = InputEvent::Kind;
  const auto& e = result.script->entries();
  // The total equals the number of script entries only because one dropped entry and one doubled
  // entry cancel out.
  ASSERT_EQ(e.size(), 7u);  // "stationary" adds nothing; the mouse entry with x, y adds a move
  EXPECT_EQ(e[0].frame, 0);
  EXPECT_EQ(e[0].event,
            (InputEvent{.kind = Kind::kFingerDown, .finger = 2, .position = {10.5f, 20}}));
  EXPECT_EQ(e[1].event.kind, Kind::kBack);
  EXPECT_EQ(e[1].frame, 3);
  EXPECT_EQ(e[2].event, (InputEvent{.kind = Kind::kFocus, .focused = false}));
  // The move comes before the press, so the pointer is already at (4, 5) when the button goes
  // down. The press carries the position too.
  EXPECT_EQ(e[3].event, (InputEvent{.kind = Kind::kMouseMove, .position = {4, 5}}));
  EXPECT_EQ(e[4].event, (InputEvent{.kind = Kind::kMouseDown, .button = 1, .position = {4, 5}}));
  // A mouse entry may leave out its position altogether, and then gives no move. Giving only x is
  // refused, as the table above shows.
  EXPECT_EQ(e[5].event, (InputEvent{.kind = Kind::kMouseUp, .button = 0}));
  EXPECT_EQ(e[5].frame, 8);
  // A tap names a button and may hold no coordinates, so the name is checked here instead of an
  // event.
  EXPECT_EQ(e[6].tap, "Play");
  EXPECT_EQ(e[6].frame, 8);
  // Entries keep the index they had in the script, for the errors of taps played later.
  EXPECT_EQ(e[3].index, 4u);
  // The move and the press come from one script entry, so both carry its index 4.
  EXPECT_EQ(e[4].index, 4u);
  EXPECT_EQ(e[6].index, 6u);
}

}  // namespace
}  // namespace engine
