/*
 * Chooses the path of the preferences database and returns a usable string even when no folder
 * could be made or found, so failures are logged here and show up only when the file is opened.
 */
#include "engine/storage/prefs_path.hpp"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"

namespace engine {
namespace {
constexpr const char* kOrganisation = "Kesto";
constexpr const char* kApplication = "Fletchmoor2";
constexpr const char* kFileName = "prefs.db";
}  // namespace

std::string DefaultPrefsPath(const std::string& data_dir_override) {
  if (!data_dir_override.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(data_dir_override, ec);
    if (ec) Log::Warn("could not create data folder ", data_dir_override, ": ", ec.message());
    return (std::filesystem::path(data_dir_override) / kFileName).string();
  }
  char* pref_dir = SDL_GetPrefPath(kOrganisation, kApplication);
  if (pref_dir == nullptr) {
    // Saving to the working folder beats not saving at all.
    Log::Warn("no preference folder (", SDL_GetError(), "); saving to the working folder");
    return kFileName;
  }
  // SDL ends the folder it returns with a separator, so the name is simply appended.
  std::string path = std::string(pref_dir) + kFileName;
  // The buffer belongs to SDL's allocator and is released only after its text was copied.
  SDL_free(pref_dir);
  return path;
}

}  // namespace engine
