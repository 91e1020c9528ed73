/*
 * Runs delayed calls from a heap ordered by due time, and coroutines from a plain list that is
 * polled on each pass. RunDue takes the routines first and then the calls, while RunEndOfFrame
 * resumes only routines waiting for the end of the frame. Both kinds hold a weak reference to
 * their owner and are dropped once it is gone or being destroyed. Cancelling and stopping only set
 * flags; entries are removed later, when no index or heap order depends on them.
 */
#include "engine/core/scheduler.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace engine {

bool Scheduler::Later(const PendingCall& a, const PendingCall& b) {
  // The standard heap functions put the largest element in front, so "greater" here means later,
  // which brings the earliest call to the front. Equal due times fall back to the sequence number
  // and run in the order they were queued.
  return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

bool Scheduler::OwnerGone(const Ref<Component>& owner) {
  Component* c = owner.get();
  return !c || c->gameObject().isDestroying();
}

void Scheduler::Invoke(Component& owner, std::string name, float due_time, float repeat_rate,
                       std::function<void()> call) {
  calls_.push_back({due_time, next_sequence_++, repeat_rate, Ref<Component>(&owner),
                    std::move(name), std::move(call)});
  std::push_heap(calls_.begin(), calls_.end(), Later);
}

void Scheduler::CancelInvoke(const Component& owner, const std::string& name) {
  for (auto& c : calls_) {
    // Erasing from the middle would break the heap order, so the entry stays until RunInvokes pops
    // and discards it.
    if (c.owner == &owner && (name.empty() || c.name == name)) c.cancelled = true;
  }
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const PendingCall& c) {
    return !c.cancelled && c.owner == &owner && (name.empty() || c.name == name);
  });
}

size_t Scheduler::PendingInvokes() const {
  return std::count_if(calls_.begin(), calls_.end(),
                       [](const PendingCall& c) { return !c.cancelled && c.owner; });
}

void Scheduler::StartRoutine(Component& owner, std::string name, Routine routine,
                             const Time& time) {
  if (!routine.valid()) return;
  if (!owner.gameObject().activeInHierarchy()) {
    Log::Warn("StartRoutine '", name, "' on inactive object '", owner.gameObject().name, "'");
    return;
  }
  routines_.push_back({Ref<Component>(&owner), std::move(name), std::move(routine)});
  Step(routines_.size() - 1, time);
  // Inside a resumed routine the depth is above zero, and erasing then would shift the indices
  // that Step and RunRoutines still use. The outer pass cleans up instead.
  if (running_depth_ == 0) {
    std::erase_if(routines_, [](const RunningRoutine& r) { return r.stopped; });
  }
}

void Scheduler::StopRoutine(const Component& owner, const std::string& name) {
  for (auto& r : routines_) {
    if (r.owner == &owner && (name.empty() || r.name == name)) r.stopped = true;
  }
  if (running_depth_ == 0) {
    std::erase_if(routines_, [](const RunningRoutine& r) { return r.stopped; });
  }
}

bool Scheduler::IsRoutineRunning(const Component& owner, const std::string& name) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const RunningRoutine& r) {
    return !r.stopped && r.owner == &owner && r.name == name;
  });
}

size_t Scheduler::RunningRoutines() const {
  return std::count_if(routines_.begin(), routines_.end(),
                       [](const RunningRoutine& r) { return !r.stopped; });
}

void Scheduler::Step(size_t index, const Time& time) {
  float seconds = 0;
  ++running_depth_;
  const WaitKind wait = Routine::Resume(routines_[index].routine.handle(), &seconds);
  --running_depth_;
  RunningRoutine& r = routines_[index];
  r.wait = wait;
  // Remembering the frame keeps a NextFrame wait from ending in the frame it began: a routine that
  // suspends in frame 10 is due from frame 11 on.
  r.frame = time.frameCount;
  if (wait == WaitKind::kNone) r.stopped = true;
  if (wait == WaitKind::kGameSeconds) r.until = time.time + seconds;
  if (wait == WaitKind::kRealSeconds) r.until = time.realtime + seconds;
}

void Scheduler::RunRoutines(const Time& time, bool end_of_frame) {
  // Routines started while this pass runs are appended and wait for the next pass.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (routines_[i].stopped) continue;
    if (OwnerGone(routines_[i].owner)) {
      routines_[i].stopped = true;
      continue;
    }
    bool due = false;
    switch (routines_[i].wait) {
      case WaitKind::kFrame: due = !end_of_frame && time.frameCount > routines_[i].frame; break;
      case WaitKind::kGameSeconds: due = !end_of_frame && time.time >= routines_[i].until; break;
      case WaitKind::kRealSeconds: due = !end_of_frame && time.realtime >= routines_[i].until; break;
      case WaitKind::kEndOfFrame: due = end_of_frame; break;
      case WaitKind::kNone: due = true; break;
    }
    if (!due) continue;
    Step(i, time);
  }
  if (running_depth_ == 0) {
    std::erase_if(routines_, [](const RunningRoutine& r) { return r.stopped; });
  }
}

void Scheduler::RunInvokes(const Time& time) {
  while (!calls_.empty() && calls_.front().due <= time.time) {
    std::pop_heap(calls_.begin(), calls_.end(), Later);
    // The entry is moved out of the heap before it runs, because the callback may queue more calls
    // and reallocate the vector.
    PendingCall call = std::move(calls_.back());
    calls_.pop_back();
    if (call.cancelled || OwnerGone(call.owner)) continue;
    // The next due time builds on the previous one, not on the current time, so repeats don't
    // drift and missed ones are caught up. With due 1.0, rate 0.5 and time 2.1, one pass runs the
    // calls for 1.0, 1.5 and 2.0 and leaves 2.5 queued.
    if (call.repeat_rate > 0) {
      // Re-queue before calling so the call itself can cancel its own repetition.
      calls_.push_back({call.due + call.repeat_rate, next_sequence_++, call.repeat_rate,
                        call.owner, call.name, call.call});
      std::push_heap(calls_.begin(), calls_.end(), Later);
    }
    call.call();
  }
}

void Scheduler::RunDue(const Time& time) {
  RunRoutines(time, false);
  RunInvokes(time);
}

void Scheduler::RunEndOfFrame(const Time& time) { RunRoutines(time, true); }

}  // namespace engine
