/*
 * Checks how booleans are kept as integers in the preferences: true is written as 1, false as 0,
 * and a missing key or a 2 reads false.
 */
#include <gtest/gtest.h>

#include "engine/storage/player_prefs.hpp"
#include "game/state/GlobalVariables.hpp"
#include "support/temp_prefs.hpp"

namespace game {
namespace {

TEST(GlobalVariablesBool, OnlyAStoredOneReadsTrue) {
  testsupport::TempPrefs prefs;
  EXPECT_FALSE(GlobalVariables::GetBool("never_stored"));
  engine::PlayerPrefs::SetInt("two", 2);
  EXPECT_FALSE(GlobalVariables::GetBool("two"));
  GlobalVariables::SetBool("flag", true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("flag"), 1);
  EXPECT_TRUE(GlobalVariables::GetBool("flag"));
  GlobalVariables::SetBool("flag", false);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("flag", -1), 0);
}

}  // namespace
}  // namespace game
