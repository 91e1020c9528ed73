#pragma once
// Durations counted in logarithmic bins, for percentiles in fixed memory: a game left running
// for days records millions of frames. A percentile comes out within 1 % of the true sample.
#include <array>
#include <cstdint>

namespace app {

class DurationHistogram {
 public:
  void Add(double seconds);
  // Nearest rank: about the smallest duration with at least `fraction` of the samples at or below
  // it; 0 without samples.
  double Percentile(double fraction) const;
  std::uint64_t count() const { return count_; }

 private:
  static constexpr double kSmallest = 1e-7;  // 0.1 µs; shorter ones, and zero, count as zero
  static constexpr double kGrowth = 1.02;    // bin width: half of it is the error bound
  static constexpr int kBins = 1400;         // up to about 10^5 s

  std::array<std::uint64_t, kBins + 1> bins_{};  // bin 0: zero
  std::uint64_t count_ = 0;
};

}  // namespace app
