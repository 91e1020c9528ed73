/*
 * Turns changes of the enabled flag into OnEnable and OnDisable calls, and forwards timed calls,
 * routines and phase changes to the world and its scheduler. The world is reached through owner_,
 * which must be set before any of that is used. Named operations are kept in the component itself,
 * and delayed calls by name come back through Call.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const Time& Component::time() const { return owner_->world().time(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is already stored, but no hook runs while the object is being built or destroyed,
  // or before this component is awoken.
  if (owner_->under_construction_ || owner_->destroying_ || !awoken_) return;
  const bool should_live = enabled_ && owner_->activeInHierarchy();
  if (should_live && !live_) {
    // Set before the hook, so a SetEnabled(false) made inside OnEnable sees a live component and
    // runs OnDisable.
    live_ = true;
    OnEnable();
    world().QueueStart(*this);
  } else if (!should_live && live_) {
    live_ = false;
    OnDisable();
  }
}

void Component::SetTicking(Phase phase, bool on) { world().SetTicking(*this, phase, on); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::Expose(const std::string& name, std::function<void()> operation) {
  operations_[name] = std::move(operation);
}

bool Component::Call(const std::string& name) {
  auto it = operations_.find(name);
  if (it == operations_.end()) {
    Log::Warn("'", owner_->name, "' has no operation '", name, "'");
    return false;
  }
  auto operation = it->second;  // the operation may replace itself
  operation();
  return true;
}

void Component::Invoke(const std::string& name, float delay) {
  // The name is looked up when the call fires, so an operation exposed or replaced during the
  // delay is the one that runs.
  Invoke(name, delay, [this, name] { Call(name); });
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
  // The scheduler gets an absolute due time: at time 10 a delay of 0.5 gives 10.5. The repeat rate
  // is 0 here, where InvokeRepeating passes its own.
  world().scheduler().Invoke(*this, name, time().time + delay, 0, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float rate) {
  world().scheduler().Invoke(*this, name, time().time + delay, rate, [this, name] { Call(name); });
}

void Component::CancelInvoke(const std::string& name) { world().scheduler().CancelInvoke(*this, name); }
void Component::CancelInvoke() { world().scheduler().CancelInvoke(*this, ""); }
bool Component::IsInvoking(const std::string& name) const {
  return world().scheduler().IsInvoking(*this, name);
}
bool Component::IsInvoking() const { return world().scheduler().IsInvoking(*this, ""); }

void Component::StartRoutine(const std::string& name, Routine routine) {
  world().scheduler().StartRoutine(*this, name, std::move(routine), time());
}
void Component::StopRoutine(const std::string& name) { world().scheduler().StopRoutine(*this, name); }
void Component::StopAllRoutines() { world().scheduler().StopRoutine(*this, ""); }
bool Component::IsRoutineRunning(const std::string& name) const {
  return world().scheduler().IsRoutineRunning(*this, name);
}

}  // namespace engine
