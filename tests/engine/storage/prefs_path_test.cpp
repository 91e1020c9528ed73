/*
 * Checks that the default save path lies in the given folder, or under XDG_DATA_HOME when that
 * folder is empty, and that asking for it creates the folders.
 */
#include "engine/storage/prefs_path.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/temp_dir.hpp"

namespace engine {
namespace {

TEST(DefaultPrefsPath, OverrideFolderIsCreatedAndHoldsTheSave) {
  fixtures::TempDir dir;
  const std::string data_dir = (dir.path() / "custom" / "data").string();
  EXPECT_EQ(DefaultPrefsPath(data_dir), data_dir + "/prefs.db");
  EXPECT_TRUE(std::filesystem::is_directory(data_dir));
}

TEST(DefaultPrefsPath, WithoutOverrideUsesTheGamesPreferenceFolder) {
  fixtures::TempDir dir;
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied into a string, because setenv may invalidate the pointer that getenv returned.
  const std::optional<std::string> saved =
      previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);

  const std::string path = DefaultPrefsPath("");

  // Restored before the checks; a variable that was unset is removed again, not set to empty.
  if (saved) {
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(path, (dir.path() / "Kesto" / "Fletchmoor2" / "prefs.db").string());
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "Kesto" / "Fletchmoor2"));
}

}  // namespace
}  // namespace engine
