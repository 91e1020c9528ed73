#pragma once
// Everything the game puts into an engine world: scenes, templates, assets, report sections.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/background_task.hpp"
#include "engine/core/world.hpp"

namespace content {

// The scene a plain start opens: the consent question, which moves on by itself where none is
// needed.
inline constexpr const char* kFirstScene = "Consent";

// What the command line gives the content.
struct ContentSettings {
  // The remote switch document (--switches-url); empty: it is never fetched.
  std::string switches_url;
  // Single-player battles start as if this many enemies had already come (--spawned).
  int spawned = 0;
};

void Install(engine::World& world, const ContentSettings& settings = {});
// Starts synthesising sounds on a thread of its own, ahead of their first use: the music, which
// the first screen plays, then with `every_sound` all the others, so that play never waits for
// one. The thread stops between two clips when its owner lets it go.
engine::BackgroundTask MakeSoundsInBackground(bool every_sound);

struct ReportSection {
  std::string name;
  std::function<nlohmann::json(engine::World&)> build;
};
std::vector<ReportSection> ReportSections();

}  // namespace content
