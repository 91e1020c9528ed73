#pragma once
// Recorded input for tests and replays: a JSON array of entries, each tied to a frame (the first
// Tick of the world is frame 0). Positions are window pixels, origin top-left, y down.
//
//   {"frame": 3, "finger": 0, "phase": "began", "x": 900, "y": 500}
//       phase: "began" | "moved" | "stationary" | "ended" | "cancelled"; "stationary" adds no
//       event, since a finger with no event in a frame is stationary anyway
//   {"frame": 9, "key": "back"}
//   {"frame": 9, "focus": false}
//   {"frame": 9, "mouse": 1, "down": true, "x": 10, "y": 20}   0 left, 1 right, 2 middle; x and
//       y are optional (together) and move the mouse first
//   {"frame": 9, "tap": "Play"}   finger 0 down at frame 9 and up at frame 10, at the centre of
//       the visible control of that object name; the interface finds it when frame 9 comes, so
//       the script itself knows nothing of the game's layout
//
// Frames must not decrease; errors name the entry by its index, counting from 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.hpp"

namespace engine {

class InputScript {
 public:
  // A day of play at sixty events a second fits well within this; larger files are refused
  // before they are read, since the whole document is held while it is parsed.
  static constexpr std::uintmax_t kMaxBytes = 16u << 20;
  // Phones report at most ten fingers.
  static constexpr std::int64_t kMaxFinger = 9;
  struct Entry {
    long frame = 0;
    InputEvent event;
    std::string tap;   // set: a tap on the control of this name, and `event` is unused
    long within = 0;   // a tap may wait this many frames for its control; later entries wait too
    size_t index = 0;  // of the entry in the script, for error messages
  };
  struct ParseResult;

  static ParseResult Parse(std::string_view json_text);
  static std::string TooLargeMessage(std::uintmax_t bytes);

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

struct InputScript::ParseResult {
  std::optional<InputScript> script;
  std::string error;  // set when script is empty
};

}  // namespace engine
