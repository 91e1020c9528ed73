#pragma once
// Per-frame durations of simulation and rendering, summarised as percentiles for the report, in
// the same small memory however long the game runs.
#include <nlohmann/json.hpp>

#include "app/duration_histogram.hpp"

namespace app {

class FrameStats {
 public:
  void Record(double simulation_seconds, double render_seconds);
  // {"simulation_ms": {"p50", "p99"}, "render_ms": {...}}
  nlohmann::json Summary() const;

 private:
  DurationHistogram simulation_;
  DurationHistogram render_;
};

}  // namespace app
