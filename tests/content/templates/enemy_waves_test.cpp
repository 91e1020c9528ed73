/*
 * Plays the opening of level1 with the real content: the player's hit zones, the first enemy
 * archer, the next one that follows its death, and the archer's own shooting. The tests fire real
 * arrows through ShootAt, step the world with Seconds and read the outcome from the health
 * components and kill statistics. The random seed is fixed before the scene loads, so runs repeat.
 */
#include <gtest/gtest.h>

#include "content/game_content.hpp"
#include "content/templates/arrow_templates.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/render_system.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/PlayerCriticalPointD.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/enemies/EnemyAimingD.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "support/frame_time.hpp"
#include "support/temp_prefs.hpp"
#include "support/step_frames.hpp"

namespace content {
namespace {

class Level1Waves : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::Seed(4);
    world.System<engine::RenderSystem>().SetScreenSize({1920, 1080});
    Install(world);
    game::GlobalVariables::tutorial_is_completed = true;  // the tutorial's kills are not paid
    ASSERT_TRUE(world.LoadSceneNow("level1"));
    world.Tick(kFrame);
  }
  // The flag is static, so it is put back here to keep it from reaching tests that run later in
  // the same process.
  void TearDown() override { game::GlobalVariables::tutorial_is_completed = false; }

  // Dead enemies are included as long as their object is not being destroyed, so a corpse counts
  // towards the size.
  std::vector<game::E_hp*> Enemies() {
    std::vector<game::E_hp*> out;
    for (auto* hp : world.FindObjectsOfType<game::E_hp>()) {
      if (!hp->gameObject().isDestroying()) out.push_back(hp);
    }
    return out;
  }
  // A player's ordinary arrow two units left of the target, flying at it at 30 units a second.
  void ShootAt(engine::Vec2 target) {
    // The arrow starts 2.5 units to the left at the target's own height; for a target at x = 18
    // that is x = 15.5. At 30 units a second it arrives after about 0.08 s, well inside the 0.3 s
    // the tests wait.
    engine::GameObject* arrow = world.Instantiate(ArrowTemplates()[0], {target.x - 2.5f, target.y, 0}, 0);
    arrow->GetComponent<engine::Rigidbody2D>()->AddForce({202 * 30.0f, 0});
  }
  void Seconds(float s) {
    // Adding a half rounds to the nearest whole frame, where the cast alone would cut downwards:
    // 0.3 s becomes 18 frames.
    testsupport::StepFrames(world, static_cast<int>(s * 60 + 0.5f), kFrame);
  }

  testsupport::TempPrefs prefs;
  engine::World world;
};

TEST_F(Level1Waves, ThePlayerArcherHasItsHealthAndZones) {
  auto* player = world.FindObjectOfType<game::PlayerHPD>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->hp, player->max_hp);
  EXPECT_GT(player->hp, 0);
  int zones = 0;
  for (auto* zone : world.FindObjectsOfType<game::PlayerCriticalPointD>()) {
    EXPECT_EQ(zone->hp.get(), player);
    ++zones;
  }
  EXPECT_EQ(zones, 4);  // head, body and both arms
}

TEST_F(Level1Waves, AHeadshotKillsTheFirstArcherAndTheNextComesAboutFourSecondsLater) {
  std::vector<game::E_hp*> enemies = Enemies();
  ASSERT_EQ(enemies.size(), 1u);
  game::E_hp& first = *enemies[0];
  EXPECT_EQ(first.transform().position().xy(), (engine::Vec2{18, -9.74f}));
  engine::Transform* head = first.transform().FindDeep("head");
  ASSERT_NE(head, nullptr);
  ShootAt(head->position().xy());
  Seconds(0.3f);
  ASSERT_TRUE(first.isDead);
  EXPECT_EQ(game::Player_statistics::kills_count, 1);
  EXPECT_EQ(game::Player_statistics::headshots_count, 1);
  // Counting starts after the 0.3 s given to the shot, though the kill falls somewhere inside it.
  // A gap of four seconds can therefore read as little as 3.7, which the lower bound of 3.6 allows
  // for.
  float waited = 0;
  // The six-second cap ends the loop if no second archer comes, so the test fails at the size
  // check instead of hanging.
  while (Enemies().size() < 2 && waited < 6) {
    world.Tick(kFrame);
    waited += kFrame;
  }
  ASSERT_EQ(Enemies().size(), 2u);  // the corpse still lies there
  EXPECT_GE(waited, 3.6f);
  EXPECT_LE(waited, 4.0f + 0.2f + 2 * kFrame);
  EXPECT_TRUE(game::SingleGameController_1::instance->firs_enemy_was_killed);
}

TEST_F(Level1Waves, TwoBodyShotsKillAPlainArcher) {
  game::E_hp& first = *Enemies()[0];
  // The first arrow is aimed 0.8 above the body's origin and the second 0.5 lower, at 0.3 above
  // it.
  const engine::Vec2 chest = first.transform().FindDeep("body")->position().xy() + engine::Vec2{0, 0.8f};
  ShootAt(chest);
  Seconds(0.3f);
  EXPECT_FALSE(first.isDead);
  ShootAt(chest + engine::Vec2{0, -0.5f});
  Seconds(0.3f);
  EXPECT_TRUE(first.isDead);
}

TEST_F(Level1Waves, TheArcherShootsArcsThatWoundTheIdlePlayer) {
  auto* player = world.FindObjectOfType<game::PlayerHPD>();
  // The check asks for some lost health within 40 s, not for a number of hits, so single misses do
  // not matter.
  Seconds(40);
  EXPECT_LT(player->hp, player->max_hp);
  EXPECT_LT(Enemies()[0]->gameObject().GetComponent<game::EnemyAimingD>()->angle, 0);
}

}  // namespace
}  // namespace content
