#include "app/frame_stats.hpp"

#include <algorithm>
#include <cmath>

namespace app {

void FrameStats::Record(double simulation_seconds, double render_seconds) {
  simulation_.push_back(simulation_seconds);
  render_.push_back(render_seconds);
}

double FrameStats::Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Nearest rank: the smallest value with at least `fraction` of the samples at or below it.
  const size_t rank = static_cast<size_t>(std::ceil(fraction * values.size()));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

nlohmann::json FrameStats::Summary() const {
  auto summary = [](const std::vector<double>& v) {
    return nlohmann::json{{"p50", Percentile(v, 0.5) * 1000}, {"p99", Percentile(v, 0.99) * 1000}};
  };
  return {{"simulation_ms", summary(simulation_)}, {"render_ms", summary(render_)}};
}

}  // namespace app
