#pragma once
// Everything the game puts into an engine world: scenes, templates, assets, report sections.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.hpp"

namespace content {

// The scene a plain start opens.
inline constexpr const char* kFirstScene = "level1";

void Install(engine::World& world);

struct ReportSection {
  std::string name;
  std::function<nlohmann::json(engine::World&)> build;
};
std::vector<ReportSection> ReportSections();

}  // namespace content
