/*
 * Gathers the world's state into one JSON object and writes it to a file. Common fields go in
 * first, then the added sections in order, each asked for its data at that moment.
 */
#include "app/report.hpp"

#include <fstream>
#include <map>

namespace app {

nlohmann::json RunReport::Build(engine::World& world, const std::string& prefs_path) const {
  nlohmann::json report;
  report["scene"] = world.sceneName();
  report["frames"] = world.time().frameCount;
  report["game_time"] = world.time().time;
  report["real_time"] = world.time().realtime;
  report["time_scale"] = world.time().scale();
  report["objects_alive"] = world.ObjectCount();
  report["prefs_path"] = prefs_path;
  std::map<std::string, int> tags;
  for (const auto& o : world.objects()) {
    if (!o->isDestroying()) ++tags[o->tag];
  }
  report["tags"] = tags;
  // A section named like an earlier key replaces that key's value.
  for (const auto& section : sections_) report[section.name] = section.build(world);
  return report;
}

std::string RunReport::Write(const std::string& path, engine::World& world,
                             const std::string& prefs_path) const {
  // Opened before the report is built, so a bad path fails early; an existing file is emptied
  // here.
  std::ofstream out(path, std::ios::trunc);
  if (!out) return "cannot write report file '" + path + "'";
  // Stored strings, paths and remote answers may hold any bytes: invalid UTF-8 is replaced.
  out << Build(world, prefs_path).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  // Closing flushes the buffered text, so a late write failure shows in the stream's state tested
  // below.
  out.close();
  return out ? std::string() : "failed while writing report file '" + path + "'";
}

}  // namespace app
