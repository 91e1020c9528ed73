#pragma once
// One animated property of one node, found by its path below the animator's object.
// Values interpolate linearly between keys and hold before the first and after the last;
// visibility steps (it takes the last key at or before the time).
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Transform;

enum class TrackProperty { kRotation, kPosition, kScale, kActive };

struct Keyframe {
  float time = 0;
  Vec2 value;  // rotation in degrees and visibility (0 or 1) use x only
};

struct KeyframeTrack {
  std::string path;  // "" is the animator's own object
  TrackProperty property = TrackProperty::kRotation;
  std::vector<Keyframe> keys;  // sorted by time, at least one

  Vec2 Evaluate(float time) const;
  // Writes the value at `time`; position and scale keep the node's z.
  void Apply(Transform& node, float time) const;
};

}  // namespace engine
