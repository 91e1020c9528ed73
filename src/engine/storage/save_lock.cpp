#include "engine/storage/save_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {

std::unique_ptr<SaveLock> SaveLock::Acquire(const std::string& folder, std::string& error) {
  error.clear();
  const std::string file = (std::filesystem::path(folder.empty() ? "." : folder) / kFileName).string();
  // O_CLOEXEC: a program the game starts (the link opener) must not keep the save locked.
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  const int create_error = errno;
  // A lock file left in a folder that is read-only now still locks.
  if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    Log::Warn("cannot lock the save in ", folder, " (", std::strerror(create_error), "); playing on unlocked");
    return nullptr;
  }
  int rc;
  while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc == 0) return std::unique_ptr<SaveLock>(new SaveLock(fd));
  const int reason = errno;
  close(fd);
  if (reason == EWOULDBLOCK) {
    error = "another copy of the game is using the save in " + folder + "; close it first";
  } else {
    Log::Warn("cannot lock the save in ", folder, " (", std::strerror(reason), "); playing on unlocked");
  }
  return nullptr;
}

SaveLock::~SaveLock() {
  close(fd_);
}

}  // namespace engine
