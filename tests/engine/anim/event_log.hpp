#pragma once
// A component that answers animation events and notes each one with the frame it came in.
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace engine::fixtures {

class EventLog : public Component {
 public:
  explicit EventLog(std::vector<std::string> operations) : operations_(std::move(operations)) {}
  void Awake() override {
    for (const std::string& op : operations_) {
      Expose(op, [this, op] { seen.push_back(op + "@" + std::to_string(frame)); });
    }
  }

  int frame = 0;  // set by the test before each tick
  std::vector<std::string> seen;

 private:
  std::vector<std::string> operations_;
};

// Ticks `frames` frames of `dt`, telling the log which frame each event came in.
inline void TickLogged(World& world, EventLog& log, int frames, float dt) {
  for (int i = 0; i < frames; ++i) {
    world.Tick(dt);
    ++log.frame;
  }
}

}  // namespace engine::fixtures
