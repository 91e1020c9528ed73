/*
 * Checks the music object against a silent device that records what it is asked to play. Two
 * scenes each create such an object, so loading both shows that the first survives and the second
 * goes away without restarting the track. The stored "music" setting decides whether the track
 * plays at creation, and focus changes pause and resume both the track and game time.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_device.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/shell/BackgroundMusic.hpp"
#include "game/state/GlobalVariables.hpp"
#include "support/temp_prefs.hpp"

namespace game {
namespace {

class Music : public ::testing::Test {
 protected:
  Music() {
    auto device = std::make_unique<engine::SilentDevice>();
    // The raw pointer is taken before the move, because the audio system owns the device
    // afterwards.
    silent = device.get();
    world.System<engine::AudioSystem>().SetDevice(std::move(device));
    world.scenes().Register("a", [this](engine::World& w) { AddMusic(w); });
    world.scenes().Register("b", [this](engine::World& w) { AddMusic(w); });
  }
  void AddMusic(engine::World& w) {
    w.CreateObject("BackgroundMusic").AddComponent<BackgroundMusic>().bg_audio_source = &track;
  }

  // Members are destroyed in reverse order, so the world goes before the track its music objects
  // point to and before the temporary preferences.
  testsupport::TempPrefs prefs;
  engine::AudioClip track = engine::AudioClip::FromMono("track", std::vector<float>(4410, 0.1f));
  engine::World world;
  engine::SilentDevice* silent = nullptr;
};

TEST_F(Music, FirstStartStoresTheSettingAndKeepsPlayingAcrossScenes) {
  world.LoadSceneNow("a");
  // The fallback of -1 tells a missing key from a stored 0 or 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("music", -1), 1);
  EXPECT_TRUE(silent->IsMusicPlaying());
  world.LoadSceneNow("b");  // holds a second music object
  world.Tick(1.0f / 60);
  EXPECT_EQ(silent->MusicStarts(), 1);  // not restarted
  EXPECT_EQ(world.FindObjectsOfType<BackgroundMusic>().size(), 1u);
}

TEST_F(Music, AStoredOffStopsTheTrackAsSoonAsTheObjectIsMade) {
  engine::PlayerPrefs::SetInt("music", 0);
  world.LoadSceneNow("a");
  EXPECT_FALSE(silent->IsMusicPlaying());
}

TEST_F(Music, LosingFocusPausesTheGameAndTheTrack) {
  world.LoadSceneNow("a");
  GlobalVariables::music = true;
  world.NotifyFocus(false);
  EXPECT_TRUE(GlobalVariables::is_music_paused);
  EXPECT_EQ(world.time().timeScale, 0);
  EXPECT_EQ(silent->GetMusicState(), engine::MusicState::kPaused);
  world.NotifyFocus(true);
  EXPECT_FALSE(GlobalVariables::is_music_paused);
  EXPECT_EQ(world.time().timeScale, 1);
  EXPECT_TRUE(silent->IsMusicPlaying());
  // This global outlives the fixture, so it is put back for the tests that follow.
  GlobalVariables::music = false;
}

}  // namespace
}  // namespace game
