#pragma once
// The command line of the game program.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string scene;           // empty: the game's first scene
  int window_width = 1280;
  int window_height = 720;
  bool window_given = false;   // --window: headless runs use that screen instead of 1920 x 1080
  bool fullscreen = false;
  std::string data_dir;        // empty: the platform's preference folder
  std::optional<unsigned> seed;
  bool headless = false;
  int frames = 0;              // 0: run until the window closes (headless needs N > 0)
  std::string input_script;
  std::string screenshot;
  std::string report;
  std::string region;
  std::string lang;
  std::string switches_url;    // the remote switch document; empty: never fetched
  int spawned = 0;             // --spawned: battles start as if this many enemies had come
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
