#pragma once
// Work that runs beside the frame loop where the platform has threads. A browser page built
// without threads has none: there the task does nothing, and what it would have made ahead is
// made when first asked for instead.
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
// Parts meant to be made side by side are made one after another, each when its result is read.
inline constexpr std::launch kSideBySide = std::launch::deferred;
#else
inline constexpr bool kHasThreads = true;
inline constexpr std::launch kSideBySide = std::launch::async;
#endif

class BackgroundTask {
 public:
  // Polled by the work: true once the task's owner no longer wants the rest.
  using StopFlag = std::atomic<bool>;

  BackgroundTask() = default;
  explicit BackgroundTask(std::function<void(const StopFlag&)> work) {
    if constexpr (kHasThreads) {
      thread_ = std::thread([work = std::move(work), stop = stop_] { work(*stop); });
    }
  }
  BackgroundTask(BackgroundTask&&) = default;
  BackgroundTask& operator=(BackgroundTask&& other) {
    Finish();
    thread_ = std::move(other.thread_);
    stop_ = std::move(other.stop_);
    return *this;
  }
  ~BackgroundTask() { Finish(); }

 private:
  // Asks the work to stop and waits for it, as the owner's end must not race it.
  void Finish() {
    if (!thread_.joinable()) return;
    stop_->store(true);
    thread_.join();
  }

  std::shared_ptr<StopFlag> stop_ = std::make_shared<StopFlag>(false);
  std::thread thread_;
};

}  // namespace engine
