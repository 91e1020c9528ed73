#pragma once
// Plays an AnimatorController on this object's rig. Each Update it takes a transition whose
// conditions hold, advances the current clip by deltaTime × speed (game time), moves on at clip
// ends, poses the rig, and then sends the clip events it passed, in order, with SendMessage to
// this object. An event fires once per pass of its time, also when one frame jumps past several;
// at speed 0 nothing advances and nothing fires.
//
// Triggers stay set until a transition uses them or they are reset. Disabling the component
// leaves the rig where it is and keeps the state; enabling it again carries on from there.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/component.hpp"

namespace engine {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // Starts over in the controller's first state with no parameters set.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // 1 is normal speed; 0 holds the pose.
  float speed = 1;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Jumps to the start of the state now; the pose follows at the next Update.
  void Play(const std::string& state);
  // Empty until the first Update or Play.
  const std::string& currentState() const;
  // Seconds into the current state's clip (within the loop for looping clips).
  float currentStateTime() const { return state_time_; }
  float GetCurrentClipLength() const;
  // Length of a clip of this controller by the clip's name; 0 (and a log line) if none.
  float GetClipLength(const std::string& clip_name) const;

  void Update() override;

 private:
  using Condition = AnimatorTransition::Condition;

  bool Ready();
  void Enter(int state);
  const AnimationClip& clip() const { return *controller_->states()[state_].clip; }
  bool ReachedEnd() const;
  const AnimatorTransition* FindTransition(bool reached_end) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void Fire(const AnimatorTransition& transition);
  void Advance(float dt);
  void Pose();
  Transform* Bind(const KeyframeTrack& track);
  void SendEvents();
  bool KnownParameter(const std::string& name, Condition::Kind kind);

  std::shared_ptr<const AnimatorController> controller_;
  int state_ = -1;
  float state_time_ = 0;
  bool fresh_ = false;      // events at the very start of the state have not fired yet
  bool completed_ = false;  // the clip has played to its end once
  std::unordered_set<std::string> triggers_;
  std::unordered_map<std::string, bool> bools_;

  std::unordered_map<const KeyframeTrack*, Ref<GameObject>> bindings_;
  std::vector<const ClipEvent*> passed_events_;
  std::unordered_set<std::string> warned_;
};

}  // namespace engine
