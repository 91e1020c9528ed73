/*
 * Runs a state machine over the controller's clips and applies the result to the rig. Update takes
 * at most one transition itself, then Advance spends the frame's time, crossing into further
 * states at clip ends; Pose writes the tracks at state_time_, and SendEvents comes last to deliver
 * what Advance gathered in passed_events_. The controller is shared and read-only, while state,
 * time, parameters and node bindings live here. clip() indexes the state list, so it needs state_
 * >= 0, which Ready ensures for Update.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

// Zero-length states chained by end transitions could otherwise loop forever in one frame.
constexpr int kMaxTransitionsPerFrame = 16;

const std::string kNoState;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  state_ = -1;
  state_time_ = 0;
  triggers_.clear();
  bools_.clear();
  // Bindings are keyed by the addresses of the old controller's tracks, so they must not outlive
  // it.
  bindings_.clear();
}

// A parameter exists only if some transition's condition names it with this kind; anything else is
// dropped with one warning per name.
bool Animator::KnownParameter(const std::string& name, Condition::Kind kind) {
  if (controller_ && controller_->HasParameter(name, kind)) return true;
  if (warned_.insert("parameter " + name).second) {
    Log::Warn("animator on '", gameObject().name, "': no parameter '", name, "'");
  }
  return false;
}

void Animator::SetTrigger(const std::string& name) {
  if (KnownParameter(name, Condition::Kind::kTrigger)) triggers_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) {
  triggers_.erase(name);
}

void Animator::SetBool(const std::string& name, bool value) {
  if (KnownParameter(name, Condition::Kind::kBool)) bools_[name] = value;
}

// A bool that was never set reads as false, so a condition asking for false holds from the start.
bool Animator::GetBool(const std::string& name) const {
  const auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& state) {
  const int index = controller_ ? controller_->FindState(state) : AnimatorTransition::kNoState;
  if (index < 0) {
    Log::Error("animator on '", gameObject().name, "': no state '", state, "' to play");
    return;
  }
  Enter(index);
}

const std::string& Animator::currentState() const {
  return state_ >= 0 ? controller_->states()[state_].name : kNoState;
}

float Animator::GetCurrentClipLength() const {
  return state_ >= 0 ? clip().length() : 0;
}

float Animator::GetClipLength(const std::string& clip_name) const {
  const AnimationClip* found = controller_ ? controller_->FindClip(clip_name) : nullptr;
  if (!found) {
    Log::Error("animator on '", gameObject().name, "': no clip '", clip_name, "'");
    return 0;
  }
  return found->length();
}

bool Animator::Ready() {
  if (!controller_ || controller_->states().empty()) return false;
  // The first state added to the controller is the start state.
  if (state_ < 0) Enter(0);
  return true;
}

void Animator::Enter(int state) {
  state_ = state;
  state_time_ = 0;
  fresh_ = true;
  completed_ = false;
}

// completed_ stays true after a loop wraps, so an at-end transition whose conditions come to hold
// mid-loop can still be taken.
bool Animator::ReachedEnd() const {
  return completed_ || state_time_ >= clip().length();
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const Condition& c : transition.conditions()) {
    const bool holds = c.kind == Condition::Kind::kTrigger ? triggers_.contains(c.parameter)
                                                           : GetBool(c.parameter) == c.value;
    if (!holds) return false;
  }
  return true;
}

const AnimatorTransition* Animator::FindTransition(bool reached_end) const {
  const auto usable = [&](const AnimatorTransition& t) {
    if (t.to() < 0 || (t.atEnd() && !reached_end)) return false;
    return ConditionsHold(t);
  };
  // Any-state transitions go before the state's own, and within each group the order of adding
  // decides.
  for (const AnimatorTransition& t : controller_->transitions()) {
    if (t.from() != AnimatorTransition::kAnyState) continue;
    // Without a trigger to use up, such a transition would re-enter its own state on every Update
    // while its bools hold.
    if (t.to() == state_ && !t.HasTrigger()) continue;
    if (usable(t)) return &t;
  }
  for (const AnimatorTransition& t : controller_->transitions()) {
    if (t.from() == state_ && usable(t)) return &t;
  }
  return nullptr;
}

void Animator::Fire(const AnimatorTransition& transition) {
  // Only the triggers this transition names are used up; others stay set for a later one.
  for (const Condition& c : transition.conditions()) {
    if (c.kind == Condition::Kind::kTrigger) triggers_.erase(c.parameter);
  }
  Enter(transition.to());
}

void Animator::Update() {
  if (!Ready()) return;
  if (const AnimatorTransition* t = FindTransition(ReachedEnd())) Fire(*t);
  const float dt = time().deltaTime * speed;
  if (dt > 0) Advance(dt);
  Pose();
  SendEvents();
}

void Animator::Advance(float dt) {
  for (int hops = 0; dt > 0; ++hops) {
    if (hops == kMaxTransitionsPerFrame) {
      Log::Error("animator on '", gameObject().name, "': end transitions loop without time");
      return;
    }
    const AnimationClip& playing = clip();
    const float length = playing.length();
    const float to = state_time_ + dt;
    // The first arrival at the end stops there: from 0.4 in a 0.5 s clip, dt 0.2 plays to 0.5 and
    // leaves 0.1 for the next state or the next pass. After that a looping clip may run past its
    // length, and fmod folds the time back.
    const bool ends_now = !completed_ && to >= length;
    const float until = ends_now || !playing.loops() ? std::min(to, length) : to;
    playing.CollectEvents(state_time_, until, fresh_, passed_events_);
    fresh_ = false;
    if (!ends_now) {
      state_time_ = playing.loops() ? std::fmod(until, length) : until;
      return;
    }
    completed_ = true;
    state_time_ = length;
    dt = to - length;
    if (const AnimatorTransition* t = FindTransition(true)) {
      Fire(*t);
    } else if (!playing.loops()) {
      return;  // holds its last pose
    }
  }
}

void Animator::Pose() {
  const float t = state_time_;
  for (const KeyframeTrack& track : clip().tracks()) {
    if (Transform* node = Bind(track)) track.Apply(*node, t);
  }
}

Transform* Animator::Bind(const KeyframeTrack& track) {
  Ref<GameObject>& bound = bindings_[&track];
  // A node moved out of the rig (a dropped weapon) is looked up again, not driven.
  if (GameObject* node = bound.get(); node && node->transform().IsChildOf(transform())) {
    return &node->transform();
  }
  // An empty path means the animator's own object. A miss is stored as null and looked up again at
  // the next Pose, so a node added later is picked up.
  Transform* found = track.path.empty() ? &transform() : transform().Find(track.path);
  bound.Reset(found ? &found->gameObject() : nullptr);
  if (!found && warned_.insert("node " + track.path).second) {
    Log::Warn("animator on '", gameObject().name, "': clip '", clip().name(), "' animates '",
              track.path, "', which is not in the rig");
  }
  return found;
}

void Animator::SendEvents() {
  if (passed_events_.empty()) return;
  // Handlers may change this animator (Play, even SetController), so send from a copy and keep
  // the clips alive.
  const auto keep_clips = controller_;
  std::vector<const ClipEvent*> events;
  events.swap(passed_events_);
  for (const ClipEvent* e : events) {
    // The warning is considered only when SendMessage reports no receiver, and is logged once per
    // operation name.
    if (!gameObject().SendMessage(e->operation) && warned_.insert("event " + e->operation).second) {
      Log::Warn("animator on '", gameObject().name, "': nothing receives event '", e->operation,
                "'");
    }
  }
}

}  // namespace engine
