// The output limiter: quiet sound passes untouched, hot sound never leaves above the ceiling yet
// stays loud, the gain glides instead of stepping, and it recovers after a burst.
#include "engine/audio/peak_limiter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/noise.hpp"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
const PeakLimiter::Settings kSettings{};

// Interleaved stereo of `frames` frames: left from `left`, right from `right`.
std::vector<float> Stereo(int frames, const std::function<float(int)>& left,
                          const std::function<float(int)>& right) {
  std::vector<float> out(static_cast<size_t>(frames) * kChannels);
  for (int i = 0; i < frames; ++i) {
    out[2 * i] = left(i);
    out[2 * i + 1] = right(i);
  }
  return out;
}

float Sine(int i, float amplitude, float hz = 440.0f) {
  return amplitude * std::sin(2.0f * 3.14159265f * hz * i / kRate);
}

float PeakOf(const std::vector<float>& s, size_t from = 0) {
  float peak = 0.0f;
  for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

TEST(PeakLimiterTest, SoundBelowTheKneePassesUntouchedOnlyDelayed) {
  PeakLimiter limiter(kChannels, kRate);
  const int frames = 4000;
  const auto in = Stereo(frames, [](int i) { return Sine(i, 0.69f); },
                         [](int i) { return Sine(i, -0.5f, 300.0f); });
  auto out = in;
  limiter.Process(out.data(), frames);
  const int lag = limiter.LatencyFrames();
  ASSERT_GT(lag, 0);
  for (int i = 0; i < lag * kChannels; ++i) ASSERT_EQ(out[i], 0.0f) << i;
  for (int i = lag * kChannels; i < frames * kChannels; ++i)
    ASSERT_EQ(out[i], in[i - lag * kChannels]) << i;
}

struct HotCase {
  std::string name;
  std::function<float(int)> left, right;
};

void PrintTo(const HotCase& c, std::ostream* os) { *os << c.name; }

class PeakLimiterHotTest : public testing::TestWithParam<HotCase> {};

// Whatever comes in, nothing above the ceiling goes out, and the loud part stays loud.
TEST_P(PeakLimiterHotTest, NothingLeavesAboveTheCeilingAndLoudStaysLoud) {
  const HotCase& c = GetParam();
  PeakLimiter limiter(kChannels, kRate);
  const int frames = kRate / 2;
  auto out = Stereo(frames, c.left, c.right);
  // In blocks of an odd size, as an audio callback might hand them over.
  for (int at = 0; at < frames; at += 333)
    limiter.Process(out.data() + at * kChannels, std::min(333, frames - at));
  EXPECT_LE(PeakOf(out), kSettings.ceiling + 1e-6f);  // float rounding at the asymptote
  EXPECT_GT(PeakOf(out), kSettings.knee) << "limited far below the knee";
}

const Signal kNoise = WhiteNoise(1.0f, 7);

INSTANTIATE_TEST_SUITE_P(
    Cases, PeakLimiterHotTest,
    testing::Values(
        HotCase{"LoneSpikeAfterSilence", [](int i) { return i == 9000 ? 3.0f : 0.0f; },
                [](int) { return 0.0f; }},
        HotCase{"SineTwiceFullScale", [](int i) { return Sine(i, 2.0f); },
                [](int i) { return Sine(i, 2.0f, 97.0f); }},
        HotCase{"SquareBurstOnTheRightOnly", [](int) { return 0.1f; },
                [](int i) { return i > 5000 && i < 9000 ? ((i / 50) % 2 ? 1.5f : -1.5f) : 0.0f; }},
        HotCase{"NoiseAtFourTimesFullScale", [](int i) { return 4.0f * kNoise[i]; },
                [](int i) { return -4.0f * kNoise[i]; }},
        HotCase{"JustOverTheCeiling", [](int i) { return Sine(i, 0.96f); },
                [](int i) { return Sine(i, 0.96f); }}),
    [](const testing::TestParamInfo<HotCase>& info) { return info.param.name; });

// A gain that steps clicks: frame to frame it moves at most 1/look-ahead of the way down, and a
// burst leaves no lasting dip once the release has had its time.
TEST(PeakLimiterTest, GainGlidesDownAndRecoversAfterABurst) {
  PeakLimiter limiter(kChannels, kRate);
  const int burst_end = kRate / 10;
  const int frames = burst_end + kRate;  // a second after the burst: over ten release times
  auto out = Stereo(frames, [&](int i) { return Sine(i, i < burst_end ? 3.0f : 0.5f); },
                    [&](int i) { return Sine(i, i < burst_end ? 3.0f : 0.5f); });
  float gain = limiter.CurrentGain();
  float lowest = gain, largest_step = 0.0f;
  for (int i = 0; i < frames; ++i) {
    limiter.Process(out.data() + i * kChannels, 1);
    largest_step = std::max(largest_step, std::fabs(limiter.CurrentGain() - gain));
    gain = limiter.CurrentGain();
    lowest = std::min(lowest, gain);
  }
  EXPECT_LT(lowest, 0.35f) << "a burst at three times full scale was hardly limited";
  EXPECT_LE(largest_step, 1.0f / kSettings.lookahead_frames + 1e-6f);
  EXPECT_GT(gain, 0.999f) << "the gain did not recover";
  EXPECT_NEAR(PeakOf(out, static_cast<size_t>(frames - kRate / 10) * kChannels), 0.5f, 0.005f);
}

}  // namespace
}  // namespace engine
