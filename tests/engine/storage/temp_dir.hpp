/*
 * Gives storage tests a scratch folder tied to the lifetime of a TempDir, with helpers that read
 * and write whole files as raw bytes.
 */
#pragma once
// A fresh folder per test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace engine::fixtures {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fm-storage-XXXXXX").string();
    // mkdtemp overwrites the X's in the buffer it is given, so pattern has to be a writable
    // string.
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The error code keeps remove_all from throwing file system errors out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream closes when the statement ends, so the bytes are written out before a
  // test reads them.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace engine::fixtures
