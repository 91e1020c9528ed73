// Every sound the game registers: present under the names the game looks up, audible, never
// hard-clipped, of a sensible length, repeatable, and a music loop without a seam.
#include "content/audio/game_sounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/clip_library.hpp"

namespace content {
namespace {

using engine::AudioClip;
using engine::ClipLibrary;

constexpr float kQuietestRms = 0.03f;  // about -30 dBFS: anything less is lost in a battle
constexpr int kFullScale = 32767;
constexpr int kLongestFullScaleRun = 3;  // a flat top longer than this is audible clipping
constexpr float kShortestEffect = 0.04f;
constexpr float kLongestEffect = 3.0f;

class GameSoundsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    library_ = std::make_unique<ClipLibrary>();
    RegisterGameSounds(*library_);
  }
  static void TearDownTestSuite() { library_.reset(); }
  static const ClipLibrary& Library() { return *library_; }

 private:
  static std::unique_ptr<ClipLibrary> library_;
};
std::unique_ptr<ClipLibrary> GameSoundsTest::library_;

float Rms(const std::vector<std::int16_t>& samples, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return static_cast<float>(std::sqrt(sum / (to - from)) / kFullScale);
}

int LongestFullScaleRun(const std::vector<std::int16_t>& samples) {
  int longest = 0, run = 0;
  for (std::int16_t s : samples) {
    run = std::abs(static_cast<int>(s)) >= kFullScale - 1 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// Single clips named after the clip fields that play them, and the game's other sounds.
const char* const kSingleClips[] = {
    "head_shot_sound",
    "freeze_sound",
    "bonus_hp_sound",
    "Explode_10",
    "Explode_07",
    "FireHit_01",
    "freeze_area_sound",
    "black_hole_sound",
    "WindHit_01",
    "EarthMagic_01",
    "fireball",
    "teleport",
    "helmet_sound",
    "heal_sound",
    "buy_sound",
    "button_click_sound",
    "click_sound",
    "shield_break_sound",
    "arrow_whoosh",
    "arrow_thud_ground",
    "arrow_thud_wood",
    "coin_pickup",
    "spear_throw",
    "shuriken_throw",
    "axe_throw",
    "enemy_hurt",
    "game_over",
    "reward_jingle",
    "Prefabs/PowerArrowEffects/Sounds/PAS_1",
    "Prefabs/PowerArrowEffects/Sounds/PAS_2",
    "Prefabs/PowerArrowEffects/Sounds/PAS_3",
    "Prefabs/PowerArrowEffects/Sounds/PAS_4",
    "Prefabs/PowerArrowEffects/Sounds/PAS_5",
    "Prefabs/PowerArrowEffects/Sounds/PAS_6",
};

struct Group {
  const char* base;
  size_t at_least;
};
const Group kGroups[] = {
    {"impact_sounds", 2},
    {"dead_sounds", 3},
    {"ice_dead_sounds", 1},
    {"metal_impact_sounds", 2},
    {"launching_arrow_sound", 2},
    {"attack_sounds", 1},
    {"shield_impact_sounds", 1},
    {"apple_impact_sounds", 1},
    {"energy_shield_impact_sounds", 1},
    {"lunching_fireball_sound", 1},
};

TEST_F(GameSoundsTest, EverySoundTheGameNamesIsRegistered) {
  for (const char* name : kSingleClips) EXPECT_NE(Library().Find(name), nullptr) << name;
  for (const Group& g : kGroups)
    EXPECT_GE(Library().FindGroup(g.base).size(), g.at_least) << g.base;
  EXPECT_NE(Library().Find(kBackgroundMusic), nullptr);
}

TEST_F(GameSoundsTest, VariantsOfAGroupSoundDifferent) {
  for (const Group& g : kGroups) {
    const std::vector<const AudioClip*> clips = Library().FindGroup(g.base);
    for (size_t i = 1; i < clips.size(); ++i) {
      EXPECT_NE(clips[i]->Samples(), clips[i - 1]->Samples()) << clips[i]->Name();
    }
  }
}

TEST_F(GameSoundsTest, EveryClipIsAudibleUnclippedAndOfASensibleLength) {
  ASSERT_GT(Library().Size(), 50u);
  for (const std::string& name : Library().Names()) {
    const AudioClip& clip = *Library().Find(name);
    const auto& samples = clip.Samples();
    ASSERT_FALSE(clip.Empty()) << name;
    EXPECT_EQ(clip.SampleRate(), 44100) << name;
    EXPECT_GT(Rms(samples, 0, samples.size()), kQuietestRms) << name;
    EXPECT_LE(LongestFullScaleRun(samples), kLongestFullScaleRun) << name;
    if (name == kBackgroundMusic) continue;
    EXPECT_EQ(clip.Channels(), 1) << name;
    EXPECT_GE(clip.DurationSeconds(), kShortestEffect) << name;
    EXPECT_LE(clip.DurationSeconds(), kLongestEffect) << name;
    // An effect is heard within a tenth of a second (no dead air) and ends in silence.
    const auto first_heard = std::find_if(samples.begin(), samples.end(),
                                          [](std::int16_t v) { return std::abs(v) > 330; });
    EXPECT_LT(first_heard - samples.begin(), 4410) << name;
    EXPECT_LT(std::abs(samples.back()), 200) << name;
  }
}

TEST_F(GameSoundsTest, SynthesisIsRepeatable) {
  ClipLibrary again;
  RegisterGameSounds(again);
  ASSERT_EQ(again.Names(), Library().Names());
  for (const std::string& name : again.Names()) {
    EXPECT_EQ(again.Find(name)->Samples(), Library().Find(name)->Samples()) << name;
  }
}

// The game makes its sounds ahead of use on a thread of its own while scenes look them up.
TEST_F(GameSoundsTest, SoundsMadeInTheBackgroundAreTheSame) {
  ClipLibrary again;
  RegisterGameSounds(again);
  std::thread maker([&again] { again.MakeAll(); });
  std::vector<std::string> names = again.Names();
  std::reverse(names.begin(), names.end());
  for (const std::string& name : names) {
    EXPECT_EQ(again.Find(name)->Samples(), Library().Find(name)->Samples()) << name;
  }
  maker.join();
}

// Brightness as sign changes per second: a crude but robust stand-in for the spectrum.
float SignChangesPerSecond(const AudioClip& clip) {
  const auto& s = clip.Samples();
  int changes = 0;
  for (size_t i = 1; i < s.size(); ++i) changes += (s[i - 1] < 0) != (s[i] < 0);
  return changes / clip.DurationSeconds();
}

TEST_F(GameSoundsTest, BoomsAreDarkerThanChimesAndClicks) {
  for (const char* low : {"Explode_10", "black_hole_sound", "arrow_thud_ground"}) {
    for (const char* high : {"head_shot_sound", "freeze_sound", "click_sound", "shuriken_throw"}) {
      EXPECT_LT(2.0f * SignChangesPerSecond(*Library().Find(low)),
                SignChangesPerSecond(*Library().Find(high)))
          << low << " vs " << high;
    }
  }
}

TEST_F(GameSoundsTest, MusicIsAStereoLoopWithoutASeam) {
  const AudioClip& music = *Library().Find(kBackgroundMusic);
  ASSERT_EQ(music.Channels(), 2);
  EXPECT_GE(music.DurationSeconds(), 16.0f);
  EXPECT_LE(music.DurationSeconds(), 32.0f);
  const auto& s = music.Samples();
  const size_t frames = music.FrameCount();
  for (int ch = 0; ch < 2; ++ch) {
    auto at = [&](size_t frame) { return static_cast<int>(s[2 * frame + ch]); };
    // The step across the loop point is no bigger than the steps just before and after it:
    // the drum and lute onsets there make large steps of their own, a cut would stand out.
    constexpr size_t kAround = 512;
    int largest_nearby = 0;
    for (size_t f = 1; f < kAround; ++f) {
      largest_nearby = std::max({largest_nearby, std::abs(at(f) - at(f - 1)),
                                 std::abs(at(frames - f) - at(frames - f - 1))});
    }
    EXPECT_LE(std::abs(at(0) - at(frames - 1)), largest_nearby) << "channel " << ch;
  }
  // Nor does the sound fade out or in around it: the loop point is not a gap.
  const float whole = Rms(s, 0, s.size());
  const size_t edge = 2 * 4410;
  EXPECT_GT(Rms(s, s.size() - edge, s.size()), 0.4f * whole);
  EXPECT_GT(Rms(s, 0, edge), 0.4f * whole);
}

}  // namespace
}  // namespace content
