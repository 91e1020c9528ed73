#include "engine/input/input_script_player.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace engine {

void InputScriptPlayer::FeedFrame(long frame, Input& input) {
  const auto& entries = script_.entries();
  size_t skipped = 0;
  // Entries for frames already gone (the script started late) are dropped, not replayed late.
  while (next_ < entries.size() && entries[next_].frame < frame) {
    ++next_;
    ++skipped;
  }
  if (skipped > 0) Log::Warn("input script: ", skipped, " entries were for frames already past");
  while (next_ < entries.size() && entries[next_].frame == frame) {
    input.Push(entries[next_].event);
    ++next_;
  }
}

}  // namespace engine
