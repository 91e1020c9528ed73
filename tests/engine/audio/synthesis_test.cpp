// The synthesis toolkit: pitch, envelopes, filters, noise, plucked strings and levels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/dynamics.hpp"
#include "engine/audio/envelope.hpp"
#include "engine/audio/filter.hpp"
#include "engine/audio/noise.hpp"
#include "engine/audio/oscillator.hpp"
#include "engine/audio/plucked_string.hpp"

namespace engine {
namespace {

// Frequency estimated from upward zero crossings over [from, to) seconds.
float MeasuredHz(const Signal& s, float from, float to) {
  const int a = SecondsToSamples(from), b = SecondsToSamples(to);
  int crossings = 0;
  // Each cycle rises through zero once, so the count is the number of cycles. The loop starts at a
  // + 1 because it reads the sample before. The result moves in steps of 1 / (to - from): a 0.1 s
  // window resolves only 10 Hz, hence the wide tolerances for short windows.
  for (int i = a + 1; i < b; ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
  return crossings / (to - from);
}

float Mean(const Signal& s) {
  double sum = 0;
  // Summed in double so that tens of thousands of small terms do not pile up float rounding. The
  // signal must not be empty, as its size is the divisor.
  for (float v : s) sum += v;
  return static_cast<float>(sum / s.size());
}

// Also used for the names of the test instances, where gtest accepts only letters, digits and
// underscores, so the names must stay free of spaces and unique.
const char* WaveformName(Waveform w) {
  switch (w) {
    case Waveform::kSine: return "Sine";
    case Waveform::kSquare: return "Square";
    case Waveform::kSaw: return "Saw";
    case Waveform::kTriangle: return "Triangle";
  }
  return "Unknown";
}

}  // namespace

// gtest looks the printer up in the enum's own namespace; static keeps it to this file.
static void PrintTo(Waveform w, std::ostream* os) { *os << WaveformName(w); }

namespace {

class WaveformTest : public testing::TestWithParam<Waveform> {};

TEST_P(WaveformTest, HasThePitchFullSwingAndNoOffset) {
  const Signal s = Tone(GetParam(), PitchSweep::Constant(440.0f), 1.0f);
  ASSERT_EQ(s.size(), 44100u);
  EXPECT_NEAR(MeasuredHz(s, 0.0f, 1.0f), 440.0f, 2.0f);
  // The samples need not land exactly on the crest of the wave, hence the loose bound on the peak.
  EXPECT_NEAR(Peak(s), 1.0f, 0.1f);
  EXPECT_NEAR(Mean(s), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(All, WaveformTest,
                         testing::Values(Waveform::kSine, Waveform::kSquare, Waveform::kSaw,
                                         Waveform::kTriangle),
                         [](const testing::TestParamInfo<Waveform>& info) {
                           return std::string(WaveformName(info.param));
                         });

TEST(PitchSweepTest, GlidesAlongItsCurveAndHoldsTheEnd) {
  struct Case {
    SweepCurve curve;
    float t;
    float expected_hz;
  };
  // Linear at half time gives 100 + 0.5 * 300 = 250, exponential 100 * 4^0.5 = 200. Times before
  // the start or past the end hold the nearest end pitch.
  const Case cases[] = {
      {SweepCurve::kLinear, 0.0f, 100.0f},      {SweepCurve::kLinear, 0.5f, 250.0f},
      {SweepCurve::kExponential, 0.5f, 200.0f},  // the geometric mean: halfway in pitch
      {SweepCurve::kExponential, 1.0f, 400.0f}, {SweepCurve::kExponential, 5.0f, 400.0f},
      {SweepCurve::kLinear, -1.0f, 100.0f},
  };
  for (const Case& c : cases) {
    const PitchSweep sweep{100.0f, 400.0f, 1.0f, c.curve};
    EXPECT_NEAR(sweep.At(c.t), c.expected_hz, 0.01f) << "t = " << c.t;
  }
}

TEST(ToneTest, FollowsASweepAndThenHoldsTheEndPitch) {
  // No curve is given, and the middle check shows that the default is exponential: halfway from
  // 200 to 800 it expects 400, where a linear sweep would be at 500. Around 0.05 s the pitch is
  // 200 * 4^0.05, about 214.
  const Signal s = Tone(Waveform::kSine, {200.0f, 800.0f, 1.0f}, 1.5f);
  EXPECT_NEAR(MeasuredHz(s, 0.0f, 0.1f), 215.0f, 15.0f);
  EXPECT_NEAR(MeasuredHz(s, 0.45f, 0.55f), 400.0f, 20.0f);
  EXPECT_NEAR(MeasuredHz(s, 1.0f, 1.5f), 800.0f, 4.0f);
}

TEST(AdsrTest, RisesFallsHoldsAndReleasesFromWhereItWas) {
  // Attack 0.1 s, decay 0.1 s, sustain level 0.5, release 0.2 s. The gate is the time at which the
  // release begins: with gate 1.0, t = 1.1 is halfway through the release, so 0.5 has fallen to
  // 0.25.
  const Adsr adsr{0.1f, 0.1f, 0.5f, 0.2f};
  struct Case {
    float t, gate, expected;
  };
  const Case cases[] = {
      {0.0f, 1.0f, 0.0f},
      {0.05f, 1.0f, 0.5f},
      {0.1f, 1.0f, 1.0f},
      {0.15f, 1.0f, 0.75f},
      {0.5f, 1.0f, 0.5f},
      {1.1f, 1.0f, 0.25f},
      {1.2f, 1.0f, 0.0f},
      {2.0f, 1.0f, 0.0f},
      // Released during the attack: falls from the level reached, not from the sustain.
      {0.05f, 0.05f, 0.5f},
      {0.15f, 0.05f, 0.25f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(adsr.At(c.t, c.gate), c.expected, 1e-3f) << "t = " << c.t << " gate " << c.gate;
  }
}

TEST(AdsrTest, ApplySilencesEverythingAfterTheRelease) {
  Signal s(SecondsToSamples(1.0f), 1.0f);
  // The gate ends at 0.3 and the release takes 0.1, so the sound is over at 0.4; from 0.41 on the
  // samples must be exactly zero, not just quiet.
  Adsr{0.01f, 0.01f, 0.8f, 0.1f}.Apply(s, 0.3f);
  EXPECT_NEAR(s[SecondsToSamples(0.2f)], 0.8f, 1e-3f);
  EXPECT_EQ(Peak(Signal(s.begin() + SecondsToSamples(0.41f), s.end())), 0.0f);
}

TEST(ExpEnvelopeTest, FallsByEEveryDecayTime) {
  const ExpEnvelope env{0.01f, 0.2f};
  Signal s(SecondsToSamples(1.0f), 1.0f);
  env.Apply(s);
  // Apply must agree with At. The first two samples lie in the 0.01 s attack; the others fall at
  // 0.21, 0.41 and 0.81 s, which is one, two and four decay times after it.
  for (int i : {0, 220, 9261, 18081, 35721}) {
    EXPECT_NEAR(s[i], env.At(SamplesToSeconds(i)), 1e-3f) << "sample " << i;
  }
  EXPECT_NEAR(env.At(0.21f), std::exp(-1.0f), 1e-4f);
}

// Steady-state gain of a filter for a sine of `hz` (the first 0.1 s of settling ignored).
template <class Filter>
float GainAt(Filter filter, float hz) {
  Signal s = Tone(Waveform::kSine, PitchSweep::Constant(hz), 0.5f);
  // Measured before the loop below overwrites the signal in place.
  const float in = Rms(Signal(s.begin() + 4410, s.end()));
  for (float& v : s) v = filter.Process(v);
  return Rms(Signal(s.begin() + 4410, s.end())) / in;
}

TEST(FilterTest, PassesItsBandAndCutsTheRest) {
  struct Case {
    const char* what;
    float gain;
    float low, high;
  };
  // At its cutoff a one-pole filter passes about 1 / sqrt(2) = 0.707, and ten times beyond it
  // about a tenth; the bounds leave room for the digital approximation.
  const Case cases[] = {
      {"low pass 1 kHz at 100 Hz", GainAt(OnePoleLowPass(1000.0f), 100.0f), 0.95f, 1.01f},
      {"low pass 1 kHz at 1 kHz", GainAt(OnePoleLowPass(1000.0f), 1000.0f), 0.65f, 0.76f},
      {"low pass 1 kHz at 10 kHz", GainAt(OnePoleLowPass(1000.0f), 10000.0f), 0.0f, 0.15f},
      {"high pass 1 kHz at 100 Hz", GainAt(OnePoleHighPass(1000.0f), 100.0f), 0.0f, 0.15f},
      {"high pass 1 kHz at 10 kHz", GainAt(OnePoleHighPass(1000.0f), 10000.0f), 0.9f, 1.1f},
      {"band pass 1 kHz at 1 kHz", GainAt(BandPass(1000.0f, 5.0f), 1000.0f), 0.95f, 1.05f},
      {"band pass 1 kHz at 250 Hz", GainAt(BandPass(1000.0f, 5.0f), 250.0f), 0.0f, 0.1f},
      {"band pass 1 kHz at 4 kHz", GainAt(BandPass(1000.0f, 5.0f), 4000.0f), 0.0f, 0.1f},
  };
  for (const Case& c : cases) {
    EXPECT_GE(c.gain, c.low) << c.what;
    EXPECT_LE(c.gain, c.high) << c.what;
  }
}

TEST(FilterTest, ExtremeCutoffsStayStable) {
  // Zero, negative, and above half the 44100 Hz sample rate: cutoffs that could push filter
  // coefficients out of their stable range.
  for (float cutoff : {0.0f, -50.0f, 30000.0f, 1e9f}) {
    Signal s = WhiteNoise(0.2f, 3);
    LowPass(s, cutoff);
    BandPassFilter(s, cutoff, 0.0f);
    // The assert ends the test at the first bad sample instead of reporting thousands.
    for (float v : s) ASSERT_TRUE(std::isfinite(v)) << "cutoff " << cutoff;
    EXPECT_LE(Peak(s), 2.0f) << "cutoff " << cutoff;
  }
}

TEST(FilterTest, LowPassSweepDarkensAsItCloses) {
  // Noise holds all frequencies, so what remains after the filter shows where its cutoff stood at
  // that time.
  Signal s = WhiteNoise(1.0f, 9);
  LowPassSweep(s, {10000.0f, 200.0f, 1.0f});
  // Brightness shows as how often the signal changes sign.
  EXPECT_GT(MeasuredHz(s, 0.0f, 0.2f), 3.0f * MeasuredHz(s, 0.8f, 1.0f));
}

TEST(NoiseTest, IsRepeatableForASeedAndCentredInRange) {
  const Signal a = WhiteNoise(0.5f, 42), b = WhiteNoise(0.5f, 42), c = WhiteNoise(0.5f, 43);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_LE(Peak(a), 1.0f);
  // The mean of 22050 uniform samples strays by about 0.004, so 0.02 leaves ample room.
  EXPECT_NEAR(Mean(a), 0.0f, 0.02f);
  // The mean square of a uniform value on [-1, 1] is 1/3, which gives an RMS of about 0.577.
  EXPECT_NEAR(Rms(a), 1.0f / std::sqrt(3.0f), 0.02f);  // uniform on [-1, 1]
  EXPECT_GT(Rms(WhiteNoise(0.1f, 0)), 0.5f);           // seed 0 must not be stuck at zero
}

// Period in samples: the lag in [min_lag, max_lag] at which the signal best matches itself.
int BestPeriod(const Signal& s, int from, int window, int min_lag, int max_lag) {
  // The signal needs at least from + window + max_lag samples, because s[i + lag] is not checked
  // against its end.
  int best = min_lag;
  double best_score = -1e30;
  for (int lag = min_lag; lag <= max_lag; ++lag) {
    double score = 0;
    for (int i = from; i < from + window; ++i) score += s[i] * s[i + lag];
    // Strictly greater, so the shortest of equally good lags wins.
    if (score > best_score) best_score = score, best = lag;
  }
  return best;
}

TEST(PluckedStringTest, SoundsAtItsPitchAndDiesAway) {
  for (float hz : {110.0f, 220.0f, 659.0f, 1318.0f}) {
    const Signal s = PluckedString({hz, 1.0f, 0.5f, 0.996f, 5});
    // Seldom a whole number, such as 66.9 samples at 659 Hz, while the lag found is whole.
    // Rounding alone can cost half a sample, which the tolerance of 0.6 allows for.
    const float period = kSampleRate / hz;
    // Searching from two thirds to one and a half periods also catches octave slips.
    const int found = BestPeriod(s, 8820, 4410, static_cast<int>(period * 0.67f),
                                 static_cast<int>(period * 1.5f));
    EXPECT_NEAR(found, period, 0.6f) << hz;
    // Compares the last 0.1 s with the first: the level must have dropped to less than half.
    EXPECT_LT(Rms(Signal(s.end() - 4410, s.end())), 0.5f * Rms(Signal(s.begin(), s.begin() + 4410)))
        << hz;
  }
}

TEST(DynamicsTest, NormalizeReachesThePeakAndLeavesSilenceAlone) {
  Signal s = {0.1f, -0.25f, 0.2f};
  // The largest magnitude is the negative sample, 0.25, so the gain is 0.5 / 0.25 = 2 and 0.1
  // becomes 0.2.
  Normalize(s, 0.5f);
  EXPECT_FLOAT_EQ(Peak(s), 0.5f);
  EXPECT_FLOAT_EQ(s[0], 0.2f);
  Signal quiet(10, 0.0f);
  // The peak is zero here, and dividing by it would fill the signal with NaN.
  Normalize(quiet);
  for (float v : quiet) EXPECT_EQ(v, 0.0f);
}

TEST(DynamicsTest, SoftClipSaturatesWithinFullScale) {
  for (float drive : {0.5f, 1.2f, 3.0f, 8.0f}) {
    Signal ramp;
    // Sample k holds (k - 100) / 100, so index 100 is exactly zero and index 150 is half scale.
    for (int i = -100; i <= 100; ++i) ramp.push_back(i / 100.0f);
    SoftClip(ramp, drive);
    // Louder input must never come out quieter, so the curve may flatten but not turn back.
    for (size_t i = 1; i < ramp.size(); ++i) ASSERT_GE(ramp[i], ramp[i - 1]) << drive;
    EXPECT_NEAR(ramp.back(), 1.0f, 1e-5f) << "full scale stays full scale at drive " << drive;
    EXPECT_NEAR(ramp.front(), -1.0f, 1e-5f) << drive;
    EXPECT_EQ(ramp[100], 0.0f);
    EXPECT_GT(ramp[150], 0.5f) << "half scale is pushed up at drive " << drive;
  }
}

TEST(DynamicsTest, FadeEdgesStartsAndEndsAtZero) {
  Signal s(1000, 1.0f);
  // About 44 samples in and 88 out, so sample 500 lies in the untouched middle. One step of the
  // fade out is about 1/88, which is why the last sample need only be within 0.02 of zero.
  FadeEdges(s, 0.001f, 0.002f);
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_NEAR(s.back(), 0.0f, 0.02f);
  EXPECT_EQ(s[500], 1.0f);
  Signal tiny(3, 1.0f);
  FadeEdges(tiny, 1.0f, 1.0f);  // longer fades than the signal must not run off its ends
  EXPECT_EQ(tiny.front(), 0.0f);
}

TEST(SignalTest, MixIntoAddsAtAnOffsetAndGrows) {
  Signal target = {1.0f, 1.0f};
  // The offset is one sample and the gain 0.5: the second sample becomes 1 + 0.5 * 1 = 1.5. The
  // two beyond the old end start from silence and become 1.0 and 1.5.
  MixInto(target, Signal{1.0f, 2.0f, 3.0f}, 0.5f, SamplesToSeconds(1));
  EXPECT_EQ(target, (Signal{1.0f, 1.5f, 1.0f, 1.5f}));
}

TEST(SignalTest, MultiplySilencesWhatItDoesNotCover) {
  Signal s = {1.0f, 2.0f, 3.0f};
  // The factor has two samples, so the third counts as multiplied by zero; the signal keeps its
  // length.
  Multiply(s, Signal{2.0f, 0.5f});
  EXPECT_EQ(s, (Signal{2.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
