#pragma once
// A clip: keyframe tracks on the nodes of a rig and named events at given times. Plain data that
// content builds once and animators share:
//
//   auto throw_clip = std::make_shared<AnimationClip>("spear_throw", 0.5f);
//   throw_clip->Rotation("body/R_arm", {{0, 10}, {0.2f, -30}})
//       .Active("body/R_arm/spear", {{0, true}, {0.15f, false}})
//       .Event(0.15f, "LaunchSimpleSpear");
//
// In a looping clip an event at the clip's length is the same moment as one at 0.
#include <string>
#include <vector>

#include "engine/anim/keyframe_track.hpp"

namespace engine {

struct FloatKey {
  float time;
  float value;
};
struct Vec2Key {
  float time;
  Vec2 value;
};
struct BoolKey {
  float time;
  bool value;
};

struct ClipEvent {
  float time = 0;
  std::string operation;  // sent with SendMessage to the animator's object
};

class AnimationClip {
 public:
  enum class Wrap { kOnce, kLoop };

  AnimationClip(std::string name, float length, Wrap wrap = Wrap::kOnce);

  AnimationClip& Rotation(std::string path, std::vector<FloatKey> keys);
  AnimationClip& Position(std::string path, std::vector<Vec2Key> keys);
  AnimationClip& Scale(std::string path, std::vector<Vec2Key> keys);
  AnimationClip& Active(std::string path, std::vector<BoolKey> keys);
  AnimationClip& Event(float time, std::string operation);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loops() const { return wrap_ == Wrap::kLoop; }
  const std::vector<KeyframeTrack>& tracks() const { return tracks_; }

  // Appends the events met while playing from `from` to `to` (from excluded unless
  // include_from). A looping clip's times count on across loops: 2.5 × length is half-way
  // through the third pass.
  void CollectEvents(float from, float to, bool include_from,
                     std::vector<const ClipEvent*>& out) const;

 private:
  AnimationClip& AddTrack(std::string path, TrackProperty property, std::vector<Keyframe> keys);
  bool InClip(float time, const char* what) const;

  std::string name_;
  float length_;
  Wrap wrap_;
  std::vector<KeyframeTrack> tracks_;
  std::vector<ClipEvent> events_;  // sorted by time
};

}  // namespace engine
