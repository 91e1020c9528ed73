#pragma once
// Feeds a recorded script into the input system: the entries of frame N are pushed at the start
// of frame N, before that frame's snapshot is taken.
//
// A tap asks the interface (through the input system's tap lookup) where its control is when its
// frame comes, presses finger 0 there and lifts it one frame later. A control that is not on
// screen stops the script with an error, which the program turns into a failed run, unless the
// tap may wait ("within"): then it is tried again each frame, and the rest of the script waits
// with it, so the frames after it stay relative to the moment the control appeared.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_script.hpp"

namespace engine {

class Input;

// Where a scripted tap on a named control lands: its centre in screen pixels, or nothing, with
// the names of the controls that could have been tapped and, for a control that is there but
// covered (by an advert), the name of what covers it.
struct TapLookup {
  std::optional<Vec2> centre;
  std::vector<std::string> visible;
  std::string covered_by;
};

class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

  void FeedFrame(long frame, Input& input);
  bool finished() const {
    return !error_.empty() || (next_ >= script_.entries().size() && lifts_.empty());
  }
  // Set once an entry failed; nothing more is fed from then on.
  const std::string& error() const { return error_; }

 private:
  struct Lift {
    long frame;
    Vec2 position;
  };
  enum class TapResult { kDone, kWait, kFailed };
  TapResult Tap(const InputScript::Entry& entry, long frame, Input& input);

  InputScript script_;
  size_t next_ = 0;
  std::vector<Lift> lifts_;
  std::string error_;
  long delay_ = 0;   // frames the script has waited for taps so far
  long waited_ = 0;  // frames the current tap has waited
  std::optional<Vec2> last_centre_;  // where the waiting tap's control was on the frame before
};

}  // namespace engine
