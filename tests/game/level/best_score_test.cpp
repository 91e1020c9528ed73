// The best score in its two saved halves: the first run, the older single key, a new record and
// a tie, and halves that would overflow when added.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/ScoreController.hpp"
#include "support/temp_prefs.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;

// With has_halves set, the saved best is b_qar plus b_qar_k. With has_legacy set, the single
// best_score key is written too. shown_best is what both the static read and the controller must
// report.
struct BestScoreCase {
  const char* name;
  bool has_halves;
  int b_qar, b_qar_k;
  bool has_legacy;
  int legacy;
  int shown_best;
};

void PrintTo(const BestScoreCase& c, std::ostream* os) { *os << c.name; }

class BestScore : public ::testing::TestWithParam<BestScoreCase> {
 protected:
  void SetUp() override { engine::Log::SetQuiet(true); }
  void TearDown() override { engine::Log::SetQuiet(false); }

  ScoreController& Open() {
    auto& score = world.CreateObject("ScoreController").AddComponent<ScoreController>();
    // The label is attached before the tick because the tests read the text it holds once the
    // first frame has run.
    score.best_score_text = &world.CreateObject("best").AddComponent<engine::Text>();
    world.Tick(1.0f / 60);
    return score;
  }
  testsupport::TempPrefs prefs;
  engine::World world;
};

TEST_P(BestScore, IsReadFromTheHalvesOrConvertedFromTheOlderKey) {
  const BestScoreCase& c = GetParam();
  if (c.has_halves) PlayerPrefs::SetInts({{"b_qar", c.b_qar}, {"b_qar_k", c.b_qar_k}});
  if (c.has_legacy) PlayerPrefs::SetInt("best_score", c.legacy);
  // This read comes before a controller exists, so it covers GetBestScore working out the best
  // from whichever keys the save holds at that point.
  EXPECT_EQ(Player_statistics::GetBestScore(), c.shown_best);
  ScoreController& score = Open();
  EXPECT_EQ(score.best_score_text->text, "best: " + std::to_string(c.shown_best));
  EXPECT_EQ(score.BestScore(), c.shown_best);
  EXPECT_EQ(score.Score(), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("b_qar"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b_qar_k"));
  // The older key goes once converted; with the halves already there it is left as found.
  EXPECT_EQ(PlayerPrefs::HasKey("best_score"), c.has_legacy && c.has_halves);
}

// In the third case -100 + 142 gives 42, and the older key's 7 is ignored. In the last, INT32_MAX
// + 5 does not fit in an int, so the expected best stays at INT32_MAX.
INSTANTIATE_TEST_SUITE_P(
    Saves, BestScore,
    ::testing::Values(BestScoreCase{"FirstRun", false, 0, 0, false, 0, 0},
                      BestScoreCase{"OnlyTheOlderKey", false, 0, 0, true, 42, 42},
                      BestScoreCase{"HalvesWinOverTheOlderKey", true, -100, 142, true, 7, 42},
                      BestScoreCase{"HalvesThatWouldOverflowAreClamped", true, INT32_MAX, 5, false, 0, INT32_MAX}),
    [](const ::testing::TestParamInfo<BestScoreCase>& info) { return std::string(info.param.name); });

// This runs on the parameterized fixture but has no parameter of its own, so the body must not
// call GetParam. The stored best is 3 + 0, and a score of 3 ties it without counting as a record.
TEST_F(BestScore, OnlyAStrictlyGreaterScoreIsANewRecord) {
  PlayerPrefs::SetInts({{"b_qar", 3}, {"b_qar_k", 0}});
  ScoreController& score = Open();
  score.AddPoint(3);
  score.UptadeBestScore();
  EXPECT_FALSE(score.isNewRecord());
  EXPECT_EQ(PlayerPrefs::GetInt("b_qar"), 3);
  EXPECT_EQ(score.best_score_text->text, "best: 3");

  // Without an argument AddPoint adds one, so the score goes from 3 to 4 and beats the stored 3.
  score.AddPoint();
  score.UptadeBestScore();
  EXPECT_TRUE(score.isNewRecord());
  EXPECT_EQ(PlayerPrefs::GetInt("b_qar") + PlayerPrefs::GetInt("b_qar_k"), 4);
  EXPECT_NE(PlayerPrefs::GetInt("b_qar"), 4) << "the halves keep their mask";
  EXPECT_EQ(score.best_score_text->text, "best: 4") << "spelt as at the start of the battle";
}

}  // namespace
}  // namespace game
