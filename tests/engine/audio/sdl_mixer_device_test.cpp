// The SDL_mixer device under SDL's dummy driver, the WAV images it loads, and the fallback.
#include "engine/audio/sdl_mixer_device.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/audio/audio_device_factory.hpp"
#include "engine/audio/silent_device.hpp"
#include "engine/audio/wav_encoding.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/temp_dir.hpp"
#include "support/scoped_env.hpp"

namespace engine {
namespace {

using testsupport::ScopedEnv;

// Makes a half-scale sine that advances 0.05 radians a sample, so one period is about 126 samples.
// Even short clips hold many full swings, and doubling the signal brings its peaks to full scale.
Signal Sine(float seconds) {
  Signal s(SecondsToSamples(seconds));
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(i * 0.05f);
  return s;
}

TEST(WavEncodingTest, SdlReadsBackTheFormatAndTheSamples) {
  for (int channels : {1, 2}) {
    // The stereo clip pairs 0.1 s on the left with ten samples on the right, so this case also
    // covers channels of unequal length.
    const AudioClip clip = channels == 1 ? AudioClip::FromMono("m", Sine(0.1f))
                                         : AudioClip::FromStereo("s", Sine(0.1f), Signal(10));
    const std::vector<std::uint8_t> wav = EncodeWav(clip);
    // A plain WAV header takes 44 bytes, and each 16-bit sample takes two more.
    ASSERT_EQ(wav.size(), 44 + clip.Samples().size() * 2);

    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // SDL_RWFromConstMem reads the vector in place, so wav must stay alive through the load. The
    // argument 1 makes SDL close the stream itself, on success or failure.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format,
                             &data, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(format.freq, 44100);
    EXPECT_EQ(format.channels, channels);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    ASSERT_EQ(length, clip.Samples().size() * 2);
    EXPECT_EQ(std::memcmp(data, clip.Samples().data(), length), 0);  // little-endian host
    // SDL allocated this buffer, so it has to be released through SDL_FreeWAV.
    SDL_FreeWAV(data);
  }
}

class SdlMixerDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }
  // Built with the fixture, before SetUp and the test body, so the driver name is already in the
  // environment when a test opens a device.
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(SdlMixerDeviceTest, OpensOnTheDummyDriverAndPlaysEffectsAndMusic) {
  std::unique_ptr<SdlMixerDevice> device = SdlMixerDevice::Open();
  ASSERT_NE(device, nullptr);
  const AudioClip twang = AudioClip::FromMono("twang", Sine(0.2f));
  const AudioClip tune = AudioClip::FromStereo("tune", Sine(0.5f), Sine(0.5f));

  for (int i = 0; i < 40; ++i) device->PlayOnce(twang, 0.5f);  // more than there are channels
  // An empty clip has to be accepted as well; there is nothing to check but that the call returns.
  device->PlayOnce(AudioClip());

  device->SetMusicVolume(0.3f);
  device->PlayMusic(tune);
  EXPECT_TRUE(device->IsMusicPlaying());
  SDL_Delay(30);  // let the mixer thread run over the chunks
  device->PauseMusic();
  EXPECT_EQ(device->GetMusicState(), MusicState::kPaused);
  // Playing the paused track again has to bring it back to playing.
  device->PlayMusic(tune);
  EXPECT_TRUE(device->IsMusicPlaying());
  // A different clip is started while the first still plays, so the device has to swap tracks
  // without ending up stopped.
  device->PlayMusic(AudioClip::FromMono("other", Sine(0.3f)));
  EXPECT_TRUE(device->IsMusicPlaying());
  device->StopMusic();
  EXPECT_EQ(device->GetMusicState(), MusicState::kStopped);
  // Pausing applies to playing music only: once stopped, the state must stay kStopped and not turn
  // into kPaused.
  device->PauseMusic();
  EXPECT_EQ(device->GetMusicState(), MusicState::kStopped);
  device->PlayMusic(tune);
  // Closed while effects and music still play.
}

TEST_F(SdlMixerDeviceTest, MusicKeepsItsOwnCopyOfTheTrack) {
  std::unique_ptr<SdlMixerDevice> device = SdlMixerDevice::Open();
  ASSERT_NE(device, nullptr);
  {
    // The inner scope ends the clip's life while its music is still playing.
    const AudioClip tune = AudioClip::FromMono("tune", Sine(0.2f));
    device->PlayMusic(tune);
  }
  SDL_Delay(30);  // the mixer reads the track after the clip is gone: ASan would catch a dangle
  // Only about 30 ms of a 0.2 s track have passed, so it should still be playing whether or not
  // music loops.
  EXPECT_TRUE(device->IsMusicPlaying());
}

// Through SDL's disk driver, which writes what the device puts out: a crowd of clips at full
// scale on top of the music comes out loud but never at or past full scale.
TEST(SdlMixerDeviceDiskTest, ACrowdOfFullScaleClipsOverTheMusicNeverClips) {
  Log::SetQuiet(true);
  engine::fixtures::TempDir dir;
  const std::string file = dir.File("out.raw");
  ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
  // Both variables have to be set before Open, because SDL reads them while it opens the audio
  // device.
  ScopedEnv output{"SDL_DISKAUDIOFILE", file.c_str()};
  {
    // The device lives in its own scope so that it is closed, and its output finished, before the
    // file is read below.
    std::unique_ptr<SdlMixerDevice> device = SdlMixerDevice::Open();
    ASSERT_NE(device, nullptr);
    Signal loud = Sine(0.4f);
    Scale(loud, 2.0f);  // peaks at 1.0
    const AudioClip hit = AudioClip::FromMono("hit", loud);
    device->PlayMusic(AudioClip::FromStereo("tune", loud, loud));
    // Twelve hits and the music carry the same sine and start almost together, so their peaks
    // nearly line up. A plain sum could come near 13 times full scale.
    for (int i = 0; i < 12; ++i) device->PlayOnce(hit);
    SDL_Delay(300);
  }
  Log::SetQuiet(false);
  const std::string bytes = engine::fixtures::ReadBytes(file);
  // The output is read as 32-bit floats, which can show values past 1.0. The division drops an
  // incomplete sample at the end.
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  ASSERT_GT(samples.size(), 44100u / 10) << "the disk driver wrote almost nothing";
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_LT(peak, 1.0f);
  // The lower bound matters too: without it, silence or a mix simply divided by the number of
  // sources would pass.
  EXPECT_GT(peak, 0.7f) << "the mix came out far quieter than its thirteen full-scale sources";
}

TEST_F(SdlMixerDeviceTest, FactoryPicksTheDeviceForTheRun) {
  // The factory's unique_ptr is a temporary that lives to the end of the full expression, so the
  // raw pointer is still valid for the cast.
  EXPECT_NE(dynamic_cast<SilentDevice*>(CreateAudioDevice(true).get()), nullptr);
  EXPECT_NE(dynamic_cast<SdlMixerDevice*>(CreateAudioDevice(false).get()), nullptr);
}

TEST_F(SdlMixerDeviceTest, FactoryFallsBackToSilenceWithAWarningWhenAudioWillNotOpen) {
  // Replaces the fixture's dummy driver for this test, so the device has no driver it could open
  // with.
  ScopedEnv broken{"SDL_AUDIODRIVER", "no_such_driver"};
  const int before = Log::WarningCount();
  std::unique_ptr<AudioDevice> device = CreateAudioDevice(false);
  EXPECT_NE(dynamic_cast<SilentDevice*>(device.get()), nullptr);
  // The count has to rise even though the fixture keeps the log quiet. How many warnings are
  // written is left open.
  EXPECT_GT(Log::WarningCount(), before);
}

}  // namespace
}  // namespace engine
