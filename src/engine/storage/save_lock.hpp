#pragma once
// One game per save: an advisory lock on a file in the data folder, held for the whole run. The
// system lets it go however the process ends, a SIGKILL too, so a crash never locks a save out.
#include <memory>
#include <string>

namespace engine {

class SaveLock {
 public:
  static constexpr const char* kFileName = "prefs.db.lock";

  // The lock of `folder`. Null with an error naming the folder when another process holds it;
  // null without an error where the folder cannot hold a lock file (a read-only folder, where
  // no copy of the game can write the save either).
  static std::unique_ptr<SaveLock> Acquire(const std::string& folder, std::string& error);

  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  explicit SaveLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
