#pragma once
// Delayed calls and timed routines of components, run on the frame loop.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"

namespace engine {

class Component;

class Scheduler {
 public:
  void Invoke(Component& owner, std::string name, float due_time, float repeat_rate,
              std::function<void()> call);
  // An empty name cancels every delayed call of the owner.
  void CancelInvoke(const Component& owner, const std::string& name);
  bool IsInvoking(const Component& owner, const std::string& name) const;
  size_t PendingInvokes() const;

  // Runs the routine to its first wait at once, as a freshly started routine should.
  void StartRoutine(Component& owner, std::string name, Routine routine, const Time& time);
  // An empty name stops every routine of the owner.
  void StopRoutine(const Component& owner, const std::string& name);
  bool IsRoutineRunning(const Component& owner, const std::string& name) const;
  size_t RunningRoutines() const;

  // The frame's pass: routines whose wait is over, then delayed calls that are due.
  void RunDue(const Time& time);
  void RunEndOfFrame(const Time& time);

 private:
  struct PendingCall {
    float due;
    uint64_t sequence;
    float repeat_rate;
    Ref<Component> owner;
    std::string name;
    std::function<void()> call;
    bool cancelled = false;
  };
  struct RunningRoutine {
    Ref<Component> owner;
    std::string name;
    Routine routine;
    WaitKind wait = WaitKind::kNone;
    float until = 0;
    long frame = 0;
    bool stopped = false;
  };

  static bool Later(const PendingCall& a, const PendingCall& b);
  static bool OwnerGone(const Ref<Component>& owner);
  // Resumes routines_[index]; the vector may grow meanwhile, so it is indexed again after.
  void Step(size_t index, const Time& time);
  void RunRoutines(const Time& time, bool end_of_frame);
  void RunInvokes(const Time& time);

  std::vector<PendingCall> calls_;  // a min-heap on (due, sequence)
  uint64_t next_sequence_ = 0;
  std::vector<RunningRoutine> routines_;
  int running_depth_ = 0;
};

}  // namespace engine
