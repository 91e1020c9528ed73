/*
 * Moves a save file and its side files out of the way under a dated name. A name is chosen only
 * once it looks free for the whole set, then the main file is renamed, and the side files follow
 * with the same suffixes.
 */
#include "engine/storage/move_aside.hpp"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};
constexpr int kMaxSameSecondBackups = 100;

std::string DatedSuffix() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, ".corrupt-%Y%m%d-%H%M%S", &local);
  return text;
}

// Side names count too, because a rename would replace a leftover "-wal" of an earlier backup.
bool Taken(const std::string& name) {
  std::error_code ec;
  if (fs::exists(name, ec)) return true;
  for (const char* suffix : kSideFileSuffixes) {
    if (fs::exists(name + suffix, ec)) return true;
  }
  return false;
}

// A second recovery within the same second must not overwrite the first backup.
std::string FreeBackupName(const std::string& path) {
  const std::string base = path + DatedSuffix();
  if (!Taken(base)) return base;
  // The plain name is the first candidate, so numbering runs from "-2" to "-100", 100 names in
  // all.
  for (int n = 2; n <= kMaxSameSecondBackups; ++n) {
    std::string name = base + "-" + std::to_string(n);
    if (!Taken(name)) return name;
  }
  return "";
}

}  // namespace

std::string MoveAside(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return "";
  const std::string backup = FreeBackupName(path);
  if (backup.empty()) {
    Log::Error("no free backup name for ", path);
    return "";
  }
  fs::rename(path, backup, ec);
  // Returning before the side files are touched keeps the set together under its old name.
  if (ec) {
    Log::Error("could not move ", path, " aside: ", ec.message());
    return "";
  }
  for (const char* suffix : kSideFileSuffixes) {
    if (!fs::exists(path + suffix, ec)) continue;
    fs::rename(path + suffix, backup + suffix, ec);
    // A side file left behind would be replayed into the fresh database.
    if (ec) fs::remove(path + suffix, ec);
  }
  return backup;
}

}  // namespace engine
