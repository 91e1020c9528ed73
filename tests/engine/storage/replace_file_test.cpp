/*
 * Checks ReplaceFile through the folder it works in: the result is an empty string on success and
 * something else on failure, and a failed call must leave the earlier contents as they were.
 */
#include "engine/storage/replace_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/temp_dir.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;
using fixtures::ReadBytes;
using fixtures::TempDir;
using fixtures::WriteBytes;

TEST(ReplaceFile, PutsTheNewBytesInPlaceAndLeavesNothingBeside) {
  TempDir dir;
  const fs::path file = dir.File("CheckValue.json");
  WriteBytes(file, "old");
  EXPECT_EQ(ReplaceFile(file.string(), "new contents"), "");
  EXPECT_EQ(ReadBytes(file), "new contents");
  // Counts the folder's entries; a leftover partial file would make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(ReplaceFile, AFailureLeavesTheOldFileWhole) {
  TempDir dir;
  const fs::path file = dir.File("CheckValue.json");
  WriteBytes(file, "old");
  // Something else planted under the partial name is not written through.
  const fs::path elsewhere = dir.File("elsewhere");
  WriteBytes(elsewhere, "keep");
  fs::create_symlink(elsewhere, file.string() + ".partial");
  // The link already occupies the partial name, so the call has to fail before the old bytes or
  // the link's target change.
  EXPECT_NE(ReplaceFile(file.string(), "new"), "");
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_EQ(ReadBytes(elsewhere), "keep");
}

TEST(ReplaceFile, AMissingFolderIsAnError) {
  TempDir dir;
  EXPECT_NE(ReplaceFile(dir.File("no/such/folder/file"), "x"), "");
}

}  // namespace
}  // namespace engine
