#pragma once
// The state machine an animator runs: states that each play a clip, and transitions between
// them on triggers, booleans or the end of a clip. Content builds one per rig and animators
// share it:
//
//   auto controller = std::make_shared<AnimatorController>();
//   controller->AddState("idle", idle_clip);          // the first state is where it starts
//   controller->AddState("throw", throw_clip);
//   controller->AddAnyStateTransition("throw").OnTrigger("throw_spear");
//   controller->AddTransition("throw", "idle").AtEnd();
//
// Transitions are instant: the rigs are drawn procedurally, so there is no pose blending.
// Transitions from any state are tried first, then those of the current state, each in the
// order they were added. A transition from any state re-enters the state it leads to only on a
// trigger; a boolean alone would restart it every frame.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
};

class AnimatorTransition {
 public:
  struct Condition {
    enum class Kind { kTrigger, kBool };
    Kind kind;
    std::string parameter;
    bool value = true;
  };
  static constexpr int kAnyState = -1;
  static constexpr int kNoState = -2;

  AnimatorTransition(int from, int to) : from_(from), to_(to) {}

  // All conditions must hold; the triggers among them are used up when it fires.
  AnimatorTransition& OnTrigger(std::string trigger);
  AnimatorTransition& WhenBool(std::string parameter, bool value);
  // Only once the source state's clip has played to its end (the first pass of a loop).
  AnimatorTransition& AtEnd();

  int from() const { return from_; }
  int to() const { return to_; }
  bool atEnd() const { return at_end_; }
  const std::vector<Condition>& conditions() const { return conditions_; }
  bool HasTrigger() const;

 private:
  int from_;
  int to_;
  bool at_end_ = false;
  std::vector<Condition> conditions_;
};

class AnimatorController {
 public:
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
  // Use the returned transition at once to add its conditions.
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);

  // Index of the named state, or kNoState.
  int FindState(std::string_view name) const;
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
  const AnimationClip* FindClip(std::string_view clip_name) const;
  // Whether any condition names this parameter (to catch misspelt names).
  bool HasParameter(std::string_view name, AnimatorTransition::Condition::Kind kind) const;

 private:
  int StateForTransition(std::string_view name) const;

  std::vector<AnimatorState> states_;
  // A deque keeps returned references valid as more transitions are added.
  std::deque<AnimatorTransition> transitions_;
};

}  // namespace engine
