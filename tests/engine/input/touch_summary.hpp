#pragma once
// Compact text of a frame's touches, "id:phase@x,y" in report order, so a table row reads as
// what the game would see.
#include <string>

#include "engine/input/input.hpp"

namespace engine::fixtures {

inline std::string TouchSummary(const Input& input) {
  std::string out;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    if (!out.empty()) out += ' ';
    out += std::to_string(t.fingerId) + ':' + ToString(t.phase) + '@' +
           std::to_string(static_cast<int>(t.position.x)) + ',' +
           std::to_string(static_cast<int>(t.position.y));
  }
  return out;
}

}  // namespace engine::fixtures
