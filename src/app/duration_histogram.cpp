/*
 * Finds a duration's bin with a logarithm, and a percentile by adding up the bins from the
 * shortest until the wanted rank is reached.
 */
#include "app/duration_histogram.hpp"

#include <algorithm>
#include <cmath>

namespace app {

void DurationHistogram::Add(double seconds) {
  int bin = 0;
  if (seconds >= kSmallest) {
    bin = 1 + static_cast<int>(std::log(seconds / kSmallest) / std::log(kGrowth));
    bin = std::clamp(bin, 1, kBins);
  }
  ++bins_[bin];
  ++count_;
}

double DurationHistogram::Percentile(double fraction) const {
  if (count_ == 0) return 0;
  // For 150 samples, 0.99 gives rank 149; the clamp turns fraction 0 into the first sample.
  const auto rank = std::clamp<std::uint64_t>(
      static_cast<std::uint64_t>(std::ceil(fraction * count_)), 1, count_);
  std::uint64_t seen = 0;
  for (int bin = 0; bin <= kBins; ++bin) {
    seen += bins_[bin];
    if (seen < rank) continue;
    if (bin == 0) return 0;
    // The middle of the bin [smallest * g^(bin-1), smallest * g^bin).
    return kSmallest * std::pow(kGrowth, bin - 0.5);
  }
  return 0;
}

}  // namespace app
