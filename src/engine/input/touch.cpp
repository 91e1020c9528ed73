/*
 * Names each touch phase with the same words input scripts use, and gives "?" for a value outside
 * the enum.
 */
#include "engine/input/touch.hpp"

namespace engine {

const char* ToString(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::kBegan:
      return "began";
    case TouchPhase::kMoved:
      return "moved";
    case TouchPhase::kStationary:
      return "stationary";
    case TouchPhase::kEnded:
      return "ended";
    case TouchPhase::kCanceled:
      return "cancelled";
  }
  return "?";
}

}  // namespace engine
