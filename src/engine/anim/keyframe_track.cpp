/*
 * Samples a keyed curve at a given time and writes the result to one property of a scene node,
 * with Apply relying on Evaluate for the value.
 */
#include "engine/anim/keyframe_track.hpp"

#include <algorithm>
#include <cassert>

#include "engine/core/game_object.hpp"

namespace engine {

Vec2 KeyframeTrack::Evaluate(float time) const {
  assert(!keys.empty());
  // First key later than `time`.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front().value;
  const auto previous = next - 1;
  if (next == keys.end() || property == TrackProperty::kActive) return previous->value;
  // The span is above zero even when keys share a time, because previous->time <= time <
  // next->time. Keys at 1 s and 3 s read at 1.5 s give 0.5 / 2 = 0.25.
  const float span = next->time - previous->time;
  return Vec2::Lerp(previous->value, next->value, (time - previous->time) / span);
}

void KeyframeTrack::Apply(Transform& node, float time) const {
  const Vec2 v = Evaluate(time);
  switch (property) {
    case TrackProperty::kRotation:
      node.SetLocalRotation(v.x);
      break;
    case TrackProperty::kPosition:
      node.SetLocalPosition({v, node.localPosition().z});
      break;
    case TrackProperty::kScale:
      node.SetLocalScale({v, node.localScale().z});
      break;
    case TrackProperty::kActive:
      node.gameObject().SetActive(v.x != 0);
      break;
  }
}

}  // namespace engine
