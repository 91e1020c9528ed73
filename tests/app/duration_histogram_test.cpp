#include "app/duration_histogram.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(DurationHistogram, PercentilesComeWithinOnePercentOfTheSamples) {
  DurationHistogram uniform;
  for (int us = 1; us <= 1000; ++us) uniform.Add(us * 1e-6);
  EXPECT_NEAR(uniform.Percentile(0.5), 500e-6, 5e-6);
  EXPECT_NEAR(uniform.Percentile(0.99), 990e-6, 9.9e-6);
  EXPECT_NEAR(uniform.Percentile(1.0), 1000e-6, 10e-6);
  EXPECT_NEAR(uniform.Percentile(0.0), 1e-6, 0.01e-6);  // the smallest sample
}

// A long run: a million frames of 16 ms with 2 % stalls of 100 ms, and frames not drawn at all.
TEST(DurationHistogram, ALongRunKeepsItsMedianAndItsStalls) {
  DurationHistogram frames;
  for (int i = 0; i < 1'000'000; ++i) frames.Add(i % 50 == 0 ? 0.1 : 0.016);
  EXPECT_EQ(frames.count(), 1'000'000u);
  EXPECT_NEAR(frames.Percentile(0.5), 0.016, 0.016 * 0.01);
  EXPECT_NEAR(frames.Percentile(0.99), 0.1, 0.1 * 0.01);

  DurationHistogram skipped;
  EXPECT_EQ(skipped.Percentile(0.5), 0);  // nothing recorded
  for (int i = 0; i < 10; ++i) skipped.Add(0);
  EXPECT_EQ(skipped.Percentile(0.99), 0);
}

}  // namespace
}  // namespace app
