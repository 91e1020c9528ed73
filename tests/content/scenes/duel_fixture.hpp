#pragma once
// The real duel scene in a headless world with a fresh save, for tests of the duel: fingers on
// both halves, hearts, respawns, shields and the end.
#include <vector>

#include <gtest/gtest.h>

#include "content/game_content.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/camera.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/battle/P_Dead.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/duel/EnergyShield_TwoPlayers.hpp"
#include "game/duel/Multi_Touch_System_K.hpp"
#include "game/duel/PlayerAimingBow_TwoPlayer.hpp"
#include "game/duel/PlayerSpawner_TwoPlayers.hpp"
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"
#include "game/gear/LoadInventory.hpp"
#include "game/level/PauseGame.hpp"
#include "support/frame_time.hpp"
#include "support/fresh_run.hpp"
#include "support/step_frames.hpp"

namespace dueltest {


class DuelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Random::Seed(7);
  }
  void TearDown() override { engine::Log::SetQuiet(false); }

  void OpenDuel() {
    content::Install(world);
    ASSERT_TRUE(world.LoadSceneNow("TwoPlayers"));
    Frames(2);
  }
  void Frames(int n) {
    testsupport::StepFrames(world, n, kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  game::PlayerSpawner_TwoPlayers& spawner() { return *world.FindObjectOfType<game::PlayerSpawner_TwoPlayers>(); }
  engine::GameObject& player(int number) {
    return *(number == 1 ? spawner().player_1_instance : spawner().player_2_instance);
  }
  game::PlayerWeaponController_TwoPlayers& controller(int number) {
    return *player(number).GetComponent<game::PlayerWeaponController_TwoPlayers>();
  }
  game::PlayerHPD& health(int number) { return *player(number).GetComponent<game::PlayerHPD>(); }
  void Kill(int number) { player(number).GetComponent<game::P_Dead>()->Dead(); }

  // The flying arrows, each with the velocity it leaves with.
  std::vector<game::ArrowControllerD*> Arrows() { return world.FindObjectsOfType<game::ArrowControllerD>(); }

  // A world point on the screen, for the fingers.
  engine::Vec2 Screen(engine::Vec2 world_point) {
    return engine::Camera::Main(world)->WorldToScreenPoint(world_point);
  }
  engine::Input& input() { return world.System<engine::Input>(); }

  testsupport::FreshRun run;
  engine::World world;
};

}  // namespace dueltest
