#include "engine/input/input_script_player.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {
// Scripted taps use the first finger, as a player's thumb would.
constexpr std::int64_t kTapFinger = 0;

// Appended rather than concatenated: GCC 12 sees a false overlap in "literal" + string.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted.append(text);
  quoted += '"';
  return quoted;
}

std::string VisibleList(const std::vector<std::string>& names) {
  if (names.empty()) return "no buttons are visible";
  std::string list = "visible buttons: ";
  for (size_t i = 0; i < names.size(); ++i) list += (i > 0 ? ", " : "") + Quoted(names[i]);
  return list;
}
}  // namespace

void InputScriptPlayer::FeedFrame(long frame, Input& input) {
  if (!error_.empty()) return;
  std::erase_if(lifts_, [&](const Lift& lift) {
    if (lift.frame > frame) return false;
    input.PushFingerUp(kTapFinger, lift.position);
    return true;
  });

  const auto& entries = script_.entries();
  const long local = frame - delay_;
  size_t skipped = 0;
  // Entries for frames already gone (the script started late) are dropped, not replayed late.
  while (next_ < entries.size() && entries[next_].frame < local) {
    ++next_;
    ++skipped;
  }
  if (skipped > 0) Log::Warn("input script: ", skipped, " entries were for frames already past");
  while (next_ < entries.size() && entries[next_].frame == local) {
    const InputScript::Entry& entry = entries[next_];
    if (entry.tap.empty()) {
      input.Push(entry.event);
    } else if (const TapResult tapped = Tap(entry, frame, input); tapped != TapResult::kDone) {
      return;
    }
    ++next_;
  }
}

InputScriptPlayer::TapResult InputScriptPlayer::Tap(const InputScript::Entry& entry, long frame, Input& input) {
  const TapLookup found = input.LookUpTap(entry.tap);
  // A tap that waits also waits for its control to hold still: a finger on a pop-up still
  // bouncing in would lift off the spot it pressed.
  const bool settling = entry.within > 0 && found.centre && found.centre != last_centre_;
  last_centre_ = found.centre;
  if (!found.centre || settling) {
    if (waited_ < entry.within) {
      ++waited_;
      ++delay_;
      return TapResult::kWait;
    }
    const std::string what = found.covered_by.empty()
                                 ? "no visible button " + Quoted(entry.tap) + " to tap"
                                 : "button " + Quoted(entry.tap) + " is covered by " + Quoted(found.covered_by);
    error_ = "input script: entry " + std::to_string(entry.index) + ": " + what + " at frame " +
             std::to_string(frame) + "; " + VisibleList(found.visible);
    return TapResult::kFailed;
  }
  waited_ = 0;
  last_centre_.reset();
  input.PushFingerDown(kTapFinger, *found.centre);
  lifts_.push_back({frame + 1, *found.centre});
  return TapResult::kDone;
}

}  // namespace engine
