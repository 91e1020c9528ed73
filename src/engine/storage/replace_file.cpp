/*
 * Writes the new contents under a temporary name and renames it into place, each step depending on
 * the one before; the first error ends up as the returned text.
 */
#include "engine/storage/replace_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {
constexpr const char* kPartialSuffix = ".partial";
constexpr mode_t kFileMode = 0644;

std::string Failed(const char* what, const std::string& path) {
  // Reads errno, so it must be called before anything else can change it.
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  // A write may take only part: of 10 bytes, 4 may go out, leaving 6 for the next pass. An
  // interrupted call is repeated.
  while (!bytes.empty()) {
    const ssize_t wrote = write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}
}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view bytes) {
  // Kept in the same folder because a rename is atomic only within one file system.
  const std::string partial = path + kPartialSuffix;
  // O_NOFOLLOW: a link planted under the partial name is not written through.
  const int fd =
      open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kFileMode);
  if (fd < 0) return Failed("cannot create", partial);
  const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
  std::string error = written ? std::string() : Failed("cannot write", partial);
  if (close(fd) != 0 && error.empty()) error = Failed("cannot close", partial);
  if (error.empty() && std::rename(partial.c_str(), path.c_str()) != 0) {
    error = Failed("cannot replace", path);
  }
  if (!error.empty()) {
    unlink(partial.c_str());
    return error;
  }
  // The rename itself reaches the disk with the folder.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    // The result is ignored, as the new file is already in place by then.
    fsync(dir);
    close(dir);
  }
  return {};
}

}  // namespace engine
