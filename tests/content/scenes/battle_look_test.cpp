// What the battle's interface shows a player, looked at in the drawn frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/player_prefs.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "level_fixture.hpp"
#include "support/screen_pixels.hpp"

namespace leveltest {
namespace {
using testsupport::Luminance;

// The score and the best score over the day picture's white cloud: the cloud behind them is
// light, and a dark rim round the letters keeps them readable.
TEST_F(LevelTest, TheScoreAndTheBestScoreHaveADarkRimOverTheWhiteCloud) {
  game::GlobalVariables::background_id = 1;
  engine::PlayerPrefs::SetInt("background_id", 1);
  OpenBattle();
  const engine::SoftwareRaster frame = testsupport::DrawnFrame(world);
  for (const char* name : {"score_text_in_game", "best_score_text"}) {
    const engine::Rect rect = world.Find(name)->GetComponent<engine::RectTransform>()->ScreenRect();
    int light = 0, dark = 0, pixels = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
      for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x) {
        const float l = Luminance(frame.PixelAt(x, y));
        light += l > 0.8f;
        dark += l < 0.1f;
        ++pixels;
      }
    }
    ASSERT_GT(light, pixels / 6) << name << " is not over the cloud";
    EXPECT_GT(dark, pixels / 50) << name << " has no dark rim";
  }
}

// The stock of a selected slot is drawn after (over) the slot's yellow frame.
TEST_F(LevelTest, TheSelectedSlotsAmmoDigitIsDrawnOverItsFrame) {
  engine::PlayerPrefs::SetInts({{"weapon_slots_1", 2}, {"weapon_count_2", 5}, {"weapon_slots_2", 3}, {"weapon_count_3", 5}});
  OpenBattle();
  for (const char* slot : {"WeaponSlot_1", "WeaponSlot_2"}) {
    const engine::GameObject* shown = world.Find(slot);
    ASSERT_NE(shown, nullptr) << slot;
    const engine::Transform& button = shown->transform();
    int frame = -1, digit = -1;
    for (int i = 0; i < button.childCount(); ++i) {
      const std::string& child = button.GetChild(i)->gameObject().name;
      if (child == "slot_select_img") frame = i;
      if (child == "arrows_count_text") digit = i;
    }
    ASSERT_GE(frame, 0) << slot;
    EXPECT_GT(digit, frame) << slot << ": siblings draw in order";
  }
}

// The pause menu's background switch is the settings' picture over the picture's number.
TEST_F(LevelTest, ThePauseMenusBackgroundSwitchShowsThePictureAndItsNumber) {
  game::GlobalVariables::background_id = 1;
  OpenBattle();
  pause().Pause();
  Frames(1);
  const engine::GameObject* icon = world.Find("ChangeBackgroundIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon->GetComponent<engine::Image>()->sprite, nullptr);
  const engine::Text* value = world.Find("ChangeBackgroundValue")->GetComponent<engine::Text>();
  EXPECT_EQ(value->text, "1");
  game::GlobalVariables::background_id = 0;
  pause().SetBackgroundText();
  EXPECT_EQ(value->text, "OFF");
}

}  // namespace
}  // namespace leveltest
