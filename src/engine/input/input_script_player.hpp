#pragma once
// Feeds a recorded script into the input system: the entries of frame N are pushed at the start
// of frame N, before that frame's snapshot is taken.
#include "engine/input/input_script.hpp"

namespace engine {

class Input;

class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

  void FeedFrame(long frame, Input& input);
  bool finished() const { return next_ >= script_.entries().size(); }

 private:
  InputScript script_;
  size_t next_ = 0;
};

}  // namespace engine
