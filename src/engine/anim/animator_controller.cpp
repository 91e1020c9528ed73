/*
 * Holds the state graph that animators play: states with their clips, and transitions with their
 * conditions. Transitions store state indices, looked up by name at the moment they are added, so
 * states must be added first; states are only appended, which keeps the indices valid.
 */
#include "engine/anim/animator_controller.hpp"

#include "engine/core/log.hpp"

namespace engine {

AnimatorTransition& AnimatorTransition::OnTrigger(std::string trigger) {
  conditions_.push_back({Condition::Kind::kTrigger, std::move(trigger)});
  return *this;
}

AnimatorTransition& AnimatorTransition::WhenBool(std::string parameter, bool value) {
  conditions_.push_back({Condition::Kind::kBool, std::move(parameter), value});
  return *this;
}

// Adds to the conditions rather than replacing them: the clip must have reached its end and all of
// them must hold.
AnimatorTransition& AnimatorTransition::AtEnd() {
  at_end_ = true;
  return *this;
}

bool AnimatorTransition::HasTrigger() const {
  for (const Condition& c : conditions_) {
    if (c.kind == Condition::Kind::kTrigger) return true;
  }
  return false;
}

AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip) {
  // Turning away null here is what lets FindClip and Animator::clip() dereference a state's clip
  // without a check.
  if (!clip) {
    Log::Error("animator state '", name, "' has no clip");
    return *this;
  }
  if (FindState(name) != AnimatorTransition::kNoState) {
    Log::Error("animator state '", name, "' added twice");
    return *this;
  }
  states_.push_back({std::move(name), std::move(clip)});
  return *this;
}

int AnimatorController::StateForTransition(std::string_view name) const {
  const int index = FindState(name);
  if (index == AnimatorTransition::kNoState) {
    Log::Error("animator transition names unknown state '", name, "'; it never fires");
  }
  return index;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  // The returned reference is for chaining conditions onto the new entry; with no conditions and
  // no AtEnd it is usable as soon as its state is current.
  return transitions_.emplace_back(StateForTransition(from), StateForTransition(to));
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  return transitions_.emplace_back(AnimatorTransition::kAnyState, StateForTransition(to));
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return AnimatorTransition::kNoState;
}

const AnimationClip* AnimatorController::FindClip(std::string_view clip_name) const {
  for (const AnimatorState& state : states_) {
    if (state.clip->name() == clip_name) return state.clip.get();
  }
  return nullptr;
}

// Parameters are not declared: they come into being through conditions, and the kind must match,
// so a trigger "hit" does not make a bool "hit" known.
bool AnimatorController::HasParameter(std::string_view name,
                                      AnimatorTransition::Condition::Kind kind) const {
  for (const AnimatorTransition& t : transitions_) {
    for (const auto& c : t.conditions()) {
      if (c.kind == kind && c.parameter == name) return true;
    }
  }
  return false;
}

}  // namespace engine
