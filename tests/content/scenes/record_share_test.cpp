// The end-of-battle canvas's share button: it slides in for a new record and shares it.
#include <gtest/gtest.h>

#include "content/links.hpp"
#include "content/scenes/level_fixture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"

namespace leveltest {
namespace {

// The button stays in the scene while it is out of view, so its anchored position shows whether it
// has slid in, and Shown could not.
engine::Vec2 SharePlace(game::ScoreController& score) {
  return score.share_right->GetComponent<engine::RectTransform>()->anchoredPosition;
}

TEST_F(LevelTest, ANewRecordSlidesTheShareButtonInAfterASecondAndItSharesTheRecord) {
  OpenBattle();
  score().AddPoint(3);
  KillPlayer();
  // The pop-up is closed before the record is checked, as the battle's result is settled by then.
  score().ClosePopUpContinue();
  ASSERT_TRUE(score().isNewRecord());
  Seconds(0.9f);
  EXPECT_EQ(SharePlace(score()), (engine::Vec2{200, 0})) << "out of view for the first second";
  // That makes 1.6 seconds in all: the one-second wait and time for the slide to finish.
  Seconds(0.7f);
  EXPECT_EQ(SharePlace(score()), (engine::Vec2{-120, -120}));

  score().share_right->GetComponent<engine::Button>()->onClick.Raise();
  Frames(1);
  EXPECT_EQ(world.System<engine::Services>().device().Clipboard(),
            std::string("My record in game #Fletchmoor2 is 3 \nTry to beat it! \n") +
                content::kShortStoreUrl);
}

TEST_F(LevelTest, NoRecordLeavesTheShareButtonOutOfView) {
  // The stored record is 5 + 0, and the battle scores exactly 5, so equalling a record does not
  // count as a new one.
  engine::PlayerPrefs::SetInts({{"b_qar", 5}, {"b_qar_k", 0}});
  OpenBattle();
  score().AddPoint(5);
  KillPlayer();
  score().ClosePopUpContinue();
  Seconds(2);
  EXPECT_FALSE(score().isNewRecord());
  EXPECT_EQ(SharePlace(score()), (engine::Vec2{200, 0}));
}

}  // namespace
}  // namespace leveltest
