#pragma once
// Timed routines as C++20 coroutines: a routine is a member function returning Routine that
// suspends with `co_await WaitSeconds{1.5f}` and friends. The scheduler owns and resumes them.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { kNone, kFrame, kGameSeconds, kRealSeconds, kEndOfFrame };

struct NextFrame {};
struct WaitSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
struct EndOfFrame {};

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::kNone;
    float seconds = 0;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    struct Awaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Awaiter Suspend(WaitKind kind, float s) {
      wait = kind;
      seconds = s;
      return {};
    }
    Awaiter await_transform(NextFrame) { return Suspend(WaitKind::kFrame, 0); }
    Awaiter await_transform(WaitSeconds w) { return Suspend(WaitKind::kGameSeconds, w.seconds); }
    Awaiter await_transform(WaitRealSeconds w) { return Suspend(WaitKind::kRealSeconds, w.seconds); }
    Awaiter await_transform(EndOfFrame) { return Suspend(WaitKind::kEndOfFrame, 0); }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Release();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs a routine to its next suspension point and returns what it now waits for (kNone when
  // finished). Takes the raw handle because resuming may move the Routine that owns it.
  static WaitKind Resume(std::coroutine_handle<promise_type> h, float* wait_seconds) {
    if (!h || h.done()) return WaitKind::kNone;
    h.promise().wait = WaitKind::kNone;
    h.resume();
    if (h.done()) return WaitKind::kNone;
    *wait_seconds = h.promise().seconds;
    return h.promise().wait;
  }
  std::coroutine_handle<promise_type> handle() const { return handle_; }

 private:
  void Release() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
