/*
 * Keeps simulation and render times, given in seconds, in separate histograms and reports the p50
 * and p99 of each as JSON in milliseconds.
 */
#include "app/frame_stats.hpp"

namespace app {

void FrameStats::Record(double simulation_seconds, double render_seconds) {
  simulation_.Add(simulation_seconds);
  render_.Add(render_seconds);
}

nlohmann::json FrameStats::Summary() const {
  auto summary = [](const DurationHistogram& h) {
    return nlohmann::json{{"p50", h.Percentile(0.5) * 1000}, {"p99", h.Percentile(0.99) * 1000}};
  };
  return {{"simulation_ms", summary(simulation_)}, {"render_ms", summary(render_)}};
}

}  // namespace app
