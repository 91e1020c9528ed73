/*
 * Exercises SaveLock::Acquire, which gives an owning pointer for a folder, or null with any reason
 * in the error string.
 */
#include "engine/storage/save_lock.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/temp_dir.hpp"

namespace engine {
namespace {

using fixtures::TempDir;

TEST(SaveLock, OneHolderPerFolderAndTheNextOneOnceItIsLetGo) {
  TempDir dir, other;
  std::string error;
  auto first = SaveLock::Acquire(dir.path().string(), error);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(error, "");

  EXPECT_EQ(SaveLock::Acquire(dir.path().string(), error), nullptr);
  EXPECT_NE(error.find("another copy of the game is using the save in " + dir.path().string()), std::string::npos)
      << error;
  // The returned pointer is a temporary, so this second lock is released by the end of the
  // statement.
  EXPECT_NE(SaveLock::Acquire(other.path().string(), error), nullptr) << "another folder is another save";

  first.reset();
  EXPECT_NE(SaveLock::Acquire(dir.path().string(), error), nullptr);
  EXPECT_EQ(error, "");
}

TEST(SaveLock, AFolderThatCannotHoldTheLockFileRefusesNobody) {
  Log::SetQuiet(true);
  TempDir dir;
  // A regular file stands where the folder should be, so no lock file can be made inside it; null
  // with an empty error tells this apart from a lock that is already held.
  fixtures::WriteBytes(dir.path() / "file", "x");
  std::string error;
  EXPECT_EQ(SaveLock::Acquire((dir.path() / "file").string(), error), nullptr);
  EXPECT_EQ(error, "") << "only another holder refuses a run";
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
