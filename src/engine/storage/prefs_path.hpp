#pragma once
#include <string>

namespace engine {

// Where the save lives: `data_dir_override`/prefs.db when given (the folder is created), else
// prefs.db in SDL's preference folder for this game.
std::string DefaultPrefsPath(const std::string& data_dir_override);

}  // namespace engine
