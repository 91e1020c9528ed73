#pragma once
// The real tutorial scene in a headless world with a fresh save, on a screen of a chosen size,
// with a finger that presses and drags in world units.
#include <gtest/gtest.h>

#include "content/game_content.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/render_system.hpp"
#include "game/battle/E_hp.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "game/tutorial/TutoriaPlayerAiming.hpp"
#include "game/tutorial/Tutorial.hpp"
#include "game/tutorial/TutorialArrowController.hpp"
#include "support/frame_time.hpp"
#include "support/temp_prefs.hpp"
#include "support/step_frames.hpp"

namespace tutorialtest {

inline constexpr engine::Vec2 kWide{1920, 1080};
inline constexpr engine::Vec2 kFourThirds{1024, 768};
inline constexpr engine::Vec2 kThreeHalves{1440, 960};
// The demonstration's first shot lands a little before 6 s: approach, press, drag, release and
// flight.
inline constexpr float kFirstShotLanded = 6.2f;

class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetQuiet(true);
    engine::Random::Seed(7);
    game::GlobalVariables::tutorial_is_completed = false;
    game::GlobalVariables::next_scene_after_tutorial.clear();
  }
  void TearDown() override {
    game::GlobalVariables::tutorial_is_completed = false;
    engine::Log::SetQuiet(false);
  }

  void OpenTutorial(engine::Vec2 screen = kWide) {
    content::Install(world);
    world.System<engine::RenderSystem>().SetScreenSize(screen);
    ASSERT_TRUE(world.LoadSceneNow("Tutorial"));
    Frames(1);
  }
  void Frames(int n) {
    testsupport::StepFrames(world, n, kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // Runs until `done` holds or `limit` seconds have passed; the seconds it took.
  template <class Done>
  float SecondsUntil(Done done, float limit) {
    const float start = world.time().time;
    while (!done() && world.time().time - start < limit) world.Tick(kFrame);
    return world.time().time - start;
  }

  game::Tutorial& tutorial() { return *game::Tutorial::instance; }
  game::TutoriaPlayerAiming& archer() { return *tutorial().player_aiming; }
  game::E_hp& enemy() { return *tutorial().enemy_instance->GetComponent<game::E_hp>(); }
  float PlayerX() {
    return game::SingleGameController_1::instance->player->transform().position().x;
  }
  int FlyingArrows() {
    int n = 0;
    for (const auto* arrow : world.FindObjectsOfType<game::TutorialArrowController>()) {
      n += arrow->isFollowTrajectory && !arrow->gameObject().isDestroying() ? 1 : 0;
    }
    return n;
  }

  engine::Vec2 Pixel(engine::Vec2 world_point) {
    return engine::Camera::Main(world)->WorldToScreenPoint(world_point);
  }
  // A finger pressed at `from`, dragged by `pull` over a few frames and lifted there.
  void Drag(engine::Vec2 from, engine::Vec2 pull) {
    engine::Input& input = world.System<engine::Input>();
    input.PushFingerDown(0, Pixel(from));
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
      input.PushFingerMove(0, Pixel(from + pull * (step / 4.0f)));
      Frames(1);
    }
    input.PushFingerUp(0, Pixel(from + pull));
    Frames(1);
  }
  // The demonstration's full pull at its 15.9 degrees, the shot that kills at 16:9.
  void ShootLikeTheHand() { Drag({-2, -2}, {-7, -2}); }
  // A tap on the field: how the player takes over once touches are allowed.
  void Tap() { Drag({0, -2}, {0, 0}); }

  testsupport::TempPrefs prefs;
  engine::World world;
};

}  // namespace tutorialtest
