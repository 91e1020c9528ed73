#pragma once
// Width and height from a PNG's header; {0, 0} when the file is no PNG.
#include <filesystem>
#include <fstream>
#include <utility>

namespace testsupport {

inline std::pair<int, int> PngSize(const std::filesystem::path& png) {
  std::ifstream in(png, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
  const auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {be32(16), be32(20)};
}

}  // namespace testsupport
