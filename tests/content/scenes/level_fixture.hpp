#pragma once
// The real battle scene in a headless world with a fresh save and the advert fake, for tests of
// the battle's run: death, continue, pause and settlement.
#include <gtest/gtest.h>

#include "content/game_content.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/services/fake_adverts.hpp"
#include "engine/services/services.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/P_Dead.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/gear/LoadInventory.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/ContinueButton.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/level/PauseGame.hpp"
#include "game/level/ScoreController.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "support/frame_time.hpp"
#include "support/temp_prefs.hpp"
#include "support/step_frames.hpp"

namespace leveltest {


class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Random::Seed(7);
    game::GlobalVariables::is_exit_or_reload = false;
    game::GlobalVariables::tutorial_is_completed = true;
    game::LoadInventory::ForgetLoaded();
  }
  void TearDown() override { engine::Log::SetQuiet(false); }

  // Seeds the save, then opens the battle and runs its first frames.
  void OpenBattle() {
    content::Install(world);
    ASSERT_TRUE(world.LoadSceneNow("level1"));
    Frames(2);
  }
  // The battle with the waves stopped and its first enemy gone, for tests of one enemy alone.
  void OpenEmptyBattle() {
    OpenBattle();
    world.FindObjectOfType<game::EnemySpawner>()->gameObject().SetActive(false);
    for (auto* enemy : world.FindObjectsOfType<game::E_hp>()) world.Destroy(&enemy->gameObject());
    Frames(1);
  }
  void Frames(int n) {
    testsupport::StepFrames(world, n, kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  engine::FakeAdverts& adverts() { return dynamic_cast<engine::FakeAdverts&>(world.System<engine::Services>().adverts()); }
  game::SingleGameController_1& level() { return *game::SingleGameController_1::instance; }
  game::ScoreController& score() { return *game::ScoreController::instance; }
  game::GameInventoryPanel& coins() { return *game::GameInventoryPanel::instance; }
  game::PauseGame& pause() { return *game::PauseGame::instance; }
  game::ContinueButton& proceed() { return *world.FindObjectOfType<game::ContinueButton>(); }

  // The player's death as its health reports it, then the second until the game over.
  void KillPlayer() {
    level().player->GetComponent<game::P_Dead>()->Dead();
    Seconds(1.1f);
  }

  testsupport::TempPrefs prefs;
  engine::World world;
};

}  // namespace leveltest
