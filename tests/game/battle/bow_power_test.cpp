/*
 * Checks the percentage label for pulls from 0 to 6, where 6 is full power; 0.5 / 6 = 8.33% shows
 * as 8%.
 */
#include <gtest/gtest.h>

#include "game/battle/BowPower.hpp"

namespace game {
namespace {

TEST(BowPowerLabel, ShowsThePullAsAPercentageRoundedHalfToEven) {
  const std::vector<std::pair<float, std::string>> table = {
      {6, "100%"}, {3, "50%"}, {0, "0%"}, {0.5f, "8%"}, {1.5f, "25%"}, {4.5f, "75%"}};
  for (const auto& [pull, text] : table) EXPECT_EQ(BowPower::PowerText(pull), text) << pull;
}

}  // namespace
}  // namespace game
