// The headless device records effects and follows the music state like the real one.
#include "engine/audio/silent_device.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// The warnings some tests provoke are kept out of the output but still counted. The clips differ
// in name, which is how plays and music are looked up here.
class SilentDeviceTest : public testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }

  SilentDevice device;
  const AudioClip twang = AudioClip::FromMono("twang", {0.5f, -0.5f});
  const AudioClip thud = AudioClip::FromMono("thud", {0.3f});
  const AudioClip tune = AudioClip::FromStereo("tune", {0.1f, 0.2f}, {0.1f, 0.2f});
  const AudioClip other_tune = AudioClip::FromMono("other_tune", {0.1f});
};

TEST_F(SilentDeviceTest, CountsPlaysPerClipName) {
  device.PlayOnce(twang);
  device.PlayOnce(thud, 0.25f);
  device.PlayOnce(twang);
  EXPECT_EQ(device.PlayCount("twang"), 2);
  EXPECT_EQ(device.PlayCount("thud"), 1);
  // A name that was never played counts as 0.
  EXPECT_EQ(device.PlayCount("ding"), 0);
  ASSERT_EQ(device.Plays().size(), 3u);
  // Plays are kept in call order, so index 1 is the thud between the two twangs.
  EXPECT_EQ(device.Plays()[1].clip, "thud");
  EXPECT_FLOAT_EQ(device.Plays()[1].volume, 0.25f);
  device.ClearPlays();
  EXPECT_EQ(device.PlayCount("twang"), 0);
}

TEST_F(SilentDeviceTest, BadVolumesAreClampedAndEmptyClipsRefusedWithAWarning) {
  const int before = Log::WarningCount();
  device.PlayOnce(twang, 3.0f);
  device.PlayOnce(twang, -1.0f);
  // NaN compares false with everything and can slip through a plain range check, so it needs a
  // case of its own; it must end up as 0.
  device.PlayOnce(twang, std::nanf(""));
  device.PlayOnce(AudioClip(), 1.0f);
  // Three bad volumes and one empty clip make four warnings, but only three plays: a bad volume is
  // corrected and still played, an empty clip is dropped.
  EXPECT_EQ(Log::WarningCount(), before + 4);
  ASSERT_EQ(device.Plays().size(), 3u);
  EXPECT_EQ(device.Plays()[0].volume, 1.0f);
  EXPECT_EQ(device.Plays()[1].volume, 0.0f);
  EXPECT_EQ(device.Plays()[2].volume, 0.0f);
}

TEST_F(SilentDeviceTest, MusicPausesResumesAndStops) {
  EXPECT_EQ(device.GetMusicState(), MusicState::kStopped);
  device.PauseMusic();  // nothing to pause
  EXPECT_EQ(device.GetMusicState(), MusicState::kStopped);

  device.PlayMusic(tune);
  EXPECT_TRUE(device.IsMusicPlaying());
  EXPECT_EQ(device.MusicName(), "tune");
  device.PlayMusic(tune);  // already playing: not restarted
  // The state alone cannot tell a resume or an ignored call from a restart; the start count can.
  EXPECT_EQ(device.MusicStarts(), 1);

  device.PauseMusic();
  EXPECT_EQ(device.GetMusicState(), MusicState::kPaused);
  EXPECT_FALSE(device.IsMusicPlaying());
  device.PlayMusic(tune);  // resumes
  EXPECT_TRUE(device.IsMusicPlaying());
  EXPECT_EQ(device.MusicStarts(), 1);

  device.StopMusic();
  EXPECT_EQ(device.GetMusicState(), MusicState::kStopped);
  // Stopping forgets the track, unlike pausing, so playing the same one later counts as a new
  // start.
  EXPECT_EQ(device.MusicName(), "");
  device.PauseMusic();
  EXPECT_EQ(device.GetMusicState(), MusicState::kStopped);
  device.PlayMusic(tune);  // from the top again
  EXPECT_EQ(device.MusicStarts(), 2);
}

TEST_F(SilentDeviceTest, AnotherTrackReplacesEvenAPausedOne) {
  device.PlayMusic(tune);
  device.PauseMusic();
  // Only the same track resumes after a pause. A different one begins afresh, which makes the
  // second start.
  device.PlayMusic(other_tune);
  EXPECT_TRUE(device.IsMusicPlaying());
  EXPECT_EQ(device.MusicName(), "other_tune");
  EXPECT_EQ(device.MusicStarts(), 2);
}

TEST_F(SilentDeviceTest, MusicVolumeIsKeptAndClamped) {
  // Set before any music plays; the volume belongs to the device and must survive the start of a
  // track.
  device.SetMusicVolume(0.4f);
  device.PlayMusic(tune);
  EXPECT_FLOAT_EQ(device.MusicVolume(), 0.4f);
  device.SetMusicVolume(2.0f);
  EXPECT_FLOAT_EQ(device.MusicVolume(), 1.0f);
  device.PlayMusic(AudioClip());  // refused: the track plays on
  EXPECT_EQ(device.MusicName(), "tune");
}

}  // namespace
}  // namespace engine
