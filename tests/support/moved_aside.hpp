#pragma once
// The saves the store moved aside in a data folder: the game found its save damaged there.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> MovedAsideSaves(const std::filesystem::path& data_dir) {
  std::vector<std::string> moved;
  if (!std::filesystem::exists(data_dir)) return moved;
  for (const auto& entry : std::filesystem::directory_iterator(data_dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos) moved.push_back(name);
  }
  return moved;
}

}  // namespace testsupport
