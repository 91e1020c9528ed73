#pragma once
// Per-frame durations of simulation and rendering, summarised as percentiles for the report.
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

class FrameStats {
 public:
  void Record(double simulation_seconds, double render_seconds);
  // {"simulation_ms": {"p50", "p99"}, "render_ms": {...}}
  nlohmann::json Summary() const;
  static double Percentile(std::vector<double> values, double fraction);

 private:
  std::vector<double> simulation_;
  std::vector<double> render_;
};

}  // namespace app
