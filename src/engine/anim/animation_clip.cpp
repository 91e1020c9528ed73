/*
 * Builds clips from typed key lists and answers which events a stretch of playback passes.
 * Rotation, Position, Scale and Active convert their keys to the common Keyframe form and hand
 * them to AddTrack, which filters and sorts; Event keeps its own list sorted by time.
 * CollectEvents hands out pointers into that list, so finish adding events before playback begins.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, Wrap wrap)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), wrap_(wrap) {
  if (length < 0) Log::Error("clip '", name_, "': negative length ", length, " taken as 0");
  // CollectEvents divides by the length, so a looping clip must not have length 0.
  if (wrap_ == Wrap::kLoop && length_ == 0) {
    Log::Error("clip '", name_, "': a looping clip needs a length; it plays once");
    wrap_ = Wrap::kOnce;
  }
}

bool AnimationClip::InClip(float time, const char* what) const {
  if (time >= 0 && time <= length_) return true;
  Log::Error("clip '", name_, "': ", what, " at ", time, " is outside 0..", length_);
  return false;
}

AnimationClip& AnimationClip::AddTrack(std::string path, TrackProperty property,
                                       std::vector<Keyframe> keys) {
  if (keys.empty()) {
    Log::Error("clip '", name_, "': track on '", path, "' has no keys");
    return *this;
  }
  // InClip logs each key it rejects. Stored tracks thus have at least one key, in time order; the
  // stable sort keeps keys with equal times in the order given.
  std::erase_if(keys, [this](const Keyframe& k) { return !InClip(k.time, "a key"); });
  if (keys.empty()) return *this;
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  tracks_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<FloatKey> keys) {
  std::vector<Keyframe> out;
  // A single number travels in x; y stays 0.
  for (const FloatKey& k : keys) out.push_back({k.time, {k.value, 0}});
  return AddTrack(std::move(path), TrackProperty::kRotation, std::move(out));
}

AnimationClip& AnimationClip::Position(std::string path, std::vector<Vec2Key> keys) {
  std::vector<Keyframe> out;
  for (const Vec2Key& k : keys) out.push_back({k.time, k.value});
  return AddTrack(std::move(path), TrackProperty::kPosition, std::move(out));
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Vec2Key> keys) {
  std::vector<Keyframe> out;
  for (const Vec2Key& k : keys) out.push_back({k.time, k.value});
  return AddTrack(std::move(path), TrackProperty::kScale, std::move(out));
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<BoolKey> keys) {
  std::vector<Keyframe> out;
  for (const BoolKey& k : keys) out.push_back({k.time, {k.value ? 1.0f : 0.0f, 0}});
  return AddTrack(std::move(path), TrackProperty::kActive, std::move(out));
}

AnimationClip& AnimationClip::Event(float time, std::string operation) {
  if (!InClip(time, "an event")) return *this;
  if (loops() && time == length_) time = 0;
  // The upper bound places an event after those already at the same time, so they fire in the
  // order added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                   [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, {time, std::move(operation)});
  return *this;
}

void AnimationClip::CollectEvents(float from, float to, bool include_from,
                                  std::vector<const ClipEvent*>& out) const {
  // Leaving out `from` but taking in `to` lets consecutive ranges meet without firing an event
  // twice.
  const auto met = [&](float t) { return (include_from ? t >= from : t > from) && t <= to; };
  if (!loops()) {
    for (const ClipEvent& e : events_) {
      if (met(e.time)) out.push_back(&e);
    }
    return;
  }
  // Example with length 0.5, from 0.4 to 1.1: passes 0 to 2 are tried, and an event at 0.15 lands
  // at 0.15, 0.65 and 1.15, of which only 0.65 is met.
  const long first_pass = static_cast<long>(std::floor(from / length_));
  const long last_pass = static_cast<long>(std::floor(to / length_));
  for (long pass = first_pass; pass <= last_pass; ++pass) {
    const float start = static_cast<float>(pass) * length_;
    for (const ClipEvent& e : events_) {
      if (met(start + e.time)) out.push_back(&e);
    }
  }
}

}  // namespace engine
