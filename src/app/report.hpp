#pragma once
// The JSON summary a run writes with --report.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace app {

struct ReportSection {
  std::string name;
  std::function<nlohmann::json(engine::World&)> build;
};

class RunReport {
 public:
  void Add(ReportSection section) { sections_.push_back(std::move(section)); }
  // The common fields (scene, frames, game and real time, time scale, objects, tags) and every
  // section.
  nlohmann::json Build(engine::World& world, const std::string& prefs_path) const;
  // Writes the file; returns an error text, empty on success.
  std::string Write(const std::string& path, engine::World& world, const std::string& prefs_path) const;

 private:
  std::vector<ReportSection> sections_;
};

}  // namespace app
