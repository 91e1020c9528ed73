// The bonus box over a real battle: when boxes come, the way one crosses the sky, and what a hit
// on it gives.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/battle_report.hpp"
#include "content/scenes/level_fixture.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/enemy_arrow.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerWeapons.hpp"
#include "game/level/BonusBoxSpawner.hpp"

namespace leveltest {
namespace {
using engine::Vec2;

// The highest point either view shows (the 4:3 one), and the lowest the box should drift: below
// it the enemies' own arrows fill the air, above it only a well-judged arc reaches.
constexpr float kViewTop = 18.0f;
constexpr float kReachBottom = 5.0f;
constexpr float kReachTop = 8.0f;
constexpr float kArrowSpeed = 30.0f;
constexpr float kLongFrame = 0.1f;

class BonusBoxes : public LevelTest {
 protected:
  game::BonusBoxSpawner& spawner() { return *world.FindObjectOfType<game::BonusBoxSpawner>(); }
  const engine::GameObject* Box() {
    const auto boxes = spawner().Boxes();
    return boxes.empty() ? nullptr : boxes.front();
  }
  Vec2 BoxAt() { return Box()->transform().position().xy(); }
  // Seconds of the player's life until the next box shows, or -1 when none comes within `limit`.
  // Long frames: minutes of an empty battle pass quickly, and the waits are measured to a frame.
  float NextBox(float limit) {
    const int before = spawner().shown();
    float lived = 0;
    while (lived < limit) {
      if (!level().isPlayerDead) lived += kLongFrame;
      world.Tick(kLongFrame);
      if (spawner().shown() > before) return lived;
    }
    return -1;
  }
  std::vector<std::string> Labels() {
    game::PlayerWeapons& weapons = *game::CurrentWeapon::instance->player_weapons;
    std::vector<std::string> labels;
    for (int slot = 1; slot <= 2; ++slot) {
      labels.push_back(weapons.weapon_slots[slot]->activeSelf() ? weapons.arrows_count_text[slot]->text : "-");
    }
    return labels;
  }
};

class BonusBoxTimes : public BonusBoxes, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(BonusBoxTimes, TheFirstComesTwentyToThirtySecondsInThenOneEverySixtyToNinety) {
  engine::Random::Seed(GetParam());
  OpenEmptyBattle();
  // The battle's first three frames are not counted here.
  const float first = NextBox(31);
  EXPECT_GE(first, 20 - 4 * kFrame);
  EXPECT_LE(first, 30 + kLongFrame);
  for (int box = 2; box <= 3; ++box) {
    const float gap = NextBox(91);
    EXPECT_GE(gap, 60 - kLongFrame) << "box " << box;
    EXPECT_LE(gap, 90 + kLongFrame) << "box " << box;
  }
  EXPECT_EQ(spawner().shown(), 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BonusBoxTimes, ::testing::Values(1u, 2u, 3u),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

TEST_F(BonusBoxes, NoneComesWhileThePlayerIsDeadAndTheWaitGoesOnAfterTheContinue) {
  OpenEmptyBattle();
  Seconds(10);
  KillPlayer();
  for (int i = 0; i < 600; ++i) world.Tick(kLongFrame);  // a minute dead
  EXPECT_EQ(spawner().shown(), 0);
  score().ShowRewardVideoToContinue();
  ASSERT_TRUE(adverts().CompleteRewarded(true));
  const float lived_after = NextBox(31);
  // The 10 s lived before the death count towards the first box's 20 to 30.
  EXPECT_GE(lived_after, 10 - kLongFrame);
  EXPECT_LE(lived_after, 20 + kLongFrame);
}

TEST_F(BonusBoxes, SinksInDriftsWithinReachForAboutTwelveSecondsAndRisesAway) {
  OpenEmptyBattle();
  spawner().SpawnBox();
  Frames(1);
  ASSERT_NE(Box(), nullptr);
  EXPECT_GT(BoxAt().y, 15.0f) << "it comes from above the wide view";
  float in_reach = 0, last_x = BoxAt().x, lived = 0;
  Vec2 last = BoxAt();
  bool drifting_left = true;
  while (Box() != nullptr && lived < 30) {
    last = BoxAt();
    if (last.y >= kReachBottom && last.y <= kReachTop) {
      in_reach += kFrame;
      drifting_left = drifting_left && last.x <= last_x + 1e-4f;
      EXPECT_GT(last.x, -8.0f) << "short of the player's side";
      EXPECT_LT(last.x, 12.0f) << "in every view";
    }
    last_x = last.x;
    Frames(1);
    lived += kFrame;
  }
  EXPECT_EQ(Box(), nullptr) << "gone after " << lived << " s";
  // The drift itself, and a little of the way in and out.
  EXPECT_GE(in_reach, 12.0f - kFrame);
  EXPECT_LE(in_reach, 14.5f);
  EXPECT_TRUE(drifting_left) << "from the enemies' side towards the player's";
  EXPECT_GT(last.y, kViewTop - 2) << "it leaves over the top";
  EXPECT_NEAR(lived, 17.5f, 0.5f);
  EXPECT_EQ(spawner().shown(), 1);
}

TEST_F(BonusBoxes, TheReportListsTheBoxesShownAndInTheSky) {
  OpenEmptyBattle();
  spawner().SpawnBox();
  Seconds(6);
  const nlohmann::json battle = content::BattleReport(world);
  EXPECT_EQ(battle["bonus_boxes_shown"], 1);
  ASSERT_EQ(battle["bonus_boxes"].size(), 1u);
  EXPECT_FLOAT_EQ(battle["bonus_boxes"][0]["x"].get<float>(), BoxAt().x);
  EXPECT_FLOAT_EQ(battle["bonus_boxes"][0]["y"].get<float>(), BoxAt().y);
}

struct HitCase {
  const char* name;
  bool enemy_arrow;
  int arrows;
  std::vector<std::string> labels;  // slots 1 and 2 afterwards; "-" for a hidden slot
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class BonusBoxHits : public BonusBoxes, public ::testing::WithParamInterface<HitCase> {};

TEST_P(BonusBoxHits, EveryPlayersArrowThroughItAddsTheBonusArrows) {
  const HitCase& c = GetParam();
  engine::PlayerPrefs::SetInt("weapon_slots_1", 3);
  engine::PlayerPrefs::SetInt("weapon_count_3", 5);
  OpenEmptyBattle();
  spawner().SpawnBox();
  Seconds(6);  // drifting now
  for (int i = 0; i < c.arrows; ++i) {
    const engine::ObjectTemplate arrow = c.enemy_arrow ? content::EnemyArrowTemplate() : content::ArrowTemplates()[0];
    const Vec2 from = BoxAt() + Vec2{-4.0f - i, 0.5f};
    engine::GameObject* shot = world.Instantiate(arrow, {from.x, from.y, 0}, 0);
    shot->GetComponent<engine::Rigidbody2D>()->SetVelocity({kArrowSpeed, 0});
    Seconds(0.5f);
  }
  EXPECT_EQ(Labels(), c.labels);
  EXPECT_NE(Box(), nullptr) << "the box stays to be shot again";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BonusBoxHits,
    ::testing::Values(HitCase{"one_arrow", false, 1, {"25", "20"}},
                      HitCase{"two_arrows", false, 2, {"45", "40"}},
                      HitCase{"an_enemy_arrow_does_nothing", true, 1, {"5", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leveltest
