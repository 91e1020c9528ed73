/*
 * Checks how the counts of one battle are kept and then folded into the lifetime totals in the
 * save. ArrowHit and the tests raise the static battle counters, SetTotalValues adds them to the
 * totals once at the end of a battle, and AddLateTotals adds what came in after that. The fold
 * works from the saved totals, so that another copy's progress is not lost. Accuracy and the best
 * score are checked on their own.
 */
#include <gtest/gtest.h>

#include "engine/storage/player_prefs.hpp"
#include "game/gear/Player_statistics.hpp"
#include "support/temp_prefs.hpp"

namespace game {
namespace {

class Statistics : public ::testing::Test {
 protected:
  // The counters are static and would carry over from the test before. Initialize loads the
  // totals, ResetStatistics clears the battle's counts, and the longest headshot run is cleared by
  // hand.
  void SetUp() override {
    Player_statistics::Initialize();
    Player_statistics::ResetStatistics();
    Player_statistics::total_headshots_combo = 0;
  }
  testsupport::TempPrefs prefs;
};

TEST_F(Statistics, FirstRunHasEveryTotalAtZero) {
  EXPECT_EQ(Player_statistics::total_kills, 0);
  EXPECT_EQ(Player_statistics::total_accuracy, 0);
  EXPECT_EQ(Player_statistics::best_score, 0);
  EXPECT_EQ(Player_statistics::GetAccuracy(), 0);
}

TEST_F(Statistics, HeadshotRunRestartsAfterAMissAndKeepsTheLongest) {
  Player_statistics::ArrowHit(true, false, false);
  Player_statistics::ArrowHit(true, true, true);
  Player_statistics::ArrowHit(true, true, true);
  EXPECT_EQ(Player_statistics::headshots_in_row, 2);
  Player_statistics::ArrowHit(false, false, false);
  EXPECT_EQ(Player_statistics::headshots_in_row, 0);
  Player_statistics::ArrowHit(true, true, true);
  Player_statistics::ArrowHit(true, true, false);  // a headshot that does not count for the run
  // The last shot neither lengthens nor breaks the run, and headshots_count leaves it out as well:
  // four shots struck the head, three are counted. As a hit it still makes the fifth.
  EXPECT_EQ(Player_statistics::headshots_in_row, 1);
  EXPECT_EQ(Player_statistics::headshots_count, 3);
  EXPECT_EQ(Player_statistics::number_of_hits, 5);
  EXPECT_EQ(Player_statistics::total_headshots_combo, 2);
}

// Hits and shots of one battle, with the whole percentage expected from them.
struct AccuracyCase {
  int hits, shots, expected;
};

void PrintTo(const AccuracyCase& c, std::ostream* os) {
  *os << c.hits << " hits of " << c.shots << " shots";
}

// Test names take no minus sign.
std::string CountName(int n) { return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n); }

class AccuracyTable : public Statistics, public ::testing::WithParamInterface<AccuracyCase> {};

TEST_P(AccuracyTable, IsTruncatedSinglePrecisionPercentCappedAt100) {
  Player_statistics::number_of_hits = GetParam().hits;
  Player_statistics::arrows_count = GetParam().shots;
  EXPECT_EQ(Player_statistics::GetAccuracy(), GetParam().expected);
}

// In single precision 0.53 lies slightly below its true value, so times 100 it is just under 53
// and is cut to 52; 59 of 100 becomes 58 the same way. Zero or negative shots give 0, and 12 hits
// of 10 shots stop at 100 instead of 120.
INSTANTIATE_TEST_SUITE_P(Cases, AccuracyTable,
                         ::testing::Values(AccuracyCase{53, 100, 52}, AccuracyCase{59, 100, 58},
                                           AccuracyCase{0, 0, 0}, AccuracyCase{5, -1, 0},
                                           AccuracyCase{12, 10, 100}, AccuracyCase{1, 3, 33}),
                         [](const ::testing::TestParamInfo<AccuracyCase>& info) {
                           // For 5 hits of -1 shots this gives "Hits5OfMinus1".
                           return "Hits" + CountName(info.param.hits) + "Of" + CountName(info.param.shots);
                         });

TEST_F(Statistics, EndOfBattleAddsToTotalsAndStoresThem) {
  engine::PlayerPrefs::SetInt("total_arrows_count", 90);
  engine::PlayerPrefs::SetInt("total_number_of_hits", 50);
  // Loads the two totals just written, which the Initialize in SetUp came too early to see.
  Player_statistics::Initialize();
  Player_statistics::arrows_count = 10;
  Player_statistics::number_of_hits = 4;
  Player_statistics::kills_count = 3;
  Player_statistics::SetTotalValues(25, 7);
  // The totals become 50 + 4 = 54 hits of 90 + 10 = 100 shots, so the accuracy is 54.
  EXPECT_EQ(Player_statistics::total_accuracy, 54);
  // After reopening, the values checked come from what was stored, not from the earlier open copy.
  prefs.Reopen();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_accuracy"), 54);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_kills"), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_deaths"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_money_earned"), 25);
  EXPECT_EQ(Player_statistics::best_score, 7);
}

TEST_F(Statistics, WhatTheBattleCountsAfterItsFoldIsAddedWithoutASecondDeath) {
  Player_statistics::kills_count = 2;
  Player_statistics::headshots_count = 1;
  Player_statistics::SetTotalValues(6, 2);
  ++Player_statistics::kills_count;  // an arrow still flying at the end
  // Two kills were folded already, so the third alone is added, and the money goes from 6 to 9.
  // The headshot stays at 1 and the death is not counted again, while the higher score of 3
  // becomes the best.
  Player_statistics::AddLateTotals(3, 3);
  Player_statistics::AddLateTotals(0, 3);  // nothing new: nothing added
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_kills"), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_headshots_count"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_deaths"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_money_earned"), 9);
  EXPECT_EQ(Player_statistics::best_score, 3);
}

// Two copies of the game on one save: the other's battle ended while this one ran.
TEST_F(Statistics, TheFoldAddsToWhatAnotherCopySavedMeanwhile) {
  Player_statistics::kills_count = 2;
  Player_statistics::ArrowHit(true, true, true);
  // Written behind the back of the totals in memory, which still stand at 0. Sums build on the
  // saved figures, 5 + 2 = 7 kills and 1 + 1 = 2 deaths, while the longest run takes the larger of
  // 4 and 1.
  engine::PlayerPrefs::SetInts({{"total_kills", 5}, {"total_deaths", 1}, {"total_headshots_combo", 4}});
  Player_statistics::SetTotalValues(10, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_kills"), 7);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_deaths"), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("total_headshots_combo"), 4) << "the longer run is kept";
  EXPECT_EQ(Player_statistics::total_kills, 7);
  EXPECT_EQ(Player_statistics::total_headshots_combo, 4);
}

TEST_F(Statistics, BestScoreComesFromTheNewKeysOrTheOldOne) {
  engine::PlayerPrefs::SetInt("best_score", 700);
  EXPECT_EQ(Player_statistics::GetBestScore(), 700);
  // Once the new keys exist they decide, even though the old key holds the higher score: 40 and 2
  // give 42, not 700.
  engine::PlayerPrefs::SetInt("b_qar", 40);
  engine::PlayerPrefs::SetInt("b_qar_k", 2);
  EXPECT_EQ(Player_statistics::GetBestScore(), 42);
}

}  // namespace
}  // namespace game
