#include "engine/input/input_script_player.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace engine {
namespace {
// Scripted taps use the first finger, as a player's thumb would.
constexpr std::int64_t kTapFinger = 0;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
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
  size_t skipped = 0;
  // Entries for frames already gone (the script started late) are dropped, not replayed late.
  while (next_ < entries.size() && entries[next_].frame < frame) {
    ++next_;
    ++skipped;
  }
  if (skipped > 0) Log::Warn("input script: ", skipped, " entries were for frames already past");
  while (next_ < entries.size() && entries[next_].frame == frame) {
    const InputScript::Entry& entry = entries[next_++];
    if (entry.tap.empty()) {
      input.Push(entry.event);
    } else if (!Tap(entry, frame, input)) {
      return;
    }
  }
}

bool InputScriptPlayer::Tap(const InputScript::Entry& entry, long frame, Input& input) {
  const TapLookup found = input.LookUpTap(entry.tap);
  if (!found.centre) {
    error_ = "input script: entry " + std::to_string(entry.index) + ": no visible button " +
             Quoted(entry.tap) + " to tap at frame " + std::to_string(frame) + "; " +
             VisibleList(found.visible);
    return false;
  }
  input.PushFingerDown(kTapFinger, *found.centre);
  lifts_.push_back({frame + 1, *found.centre});
  return true;
}

}  // namespace engine
