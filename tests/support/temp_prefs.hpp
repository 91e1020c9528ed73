#pragma once
// A save store in a fresh temporary folder, installed as the game's store for one test.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/storage/player_prefs.hpp"
#include "engine/storage/prefs_store.hpp"

namespace testsupport {

class TempPrefs {
 public:
  TempPrefs() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fm-prefs-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    store_ = engine::PrefsStore::Open(dir_ + "/prefs.db");
    engine::PlayerPrefs::Install(store_.get());
  }
  ~TempPrefs() {
    engine::PlayerPrefs::Install(nullptr);
    store_.reset();
    std::filesystem::remove_all(dir_);
  }
  // Closes and opens the file again, as a restart of the game would.
  void Reopen() {
    engine::PlayerPrefs::Install(nullptr);
    store_.reset();
    store_ = engine::PrefsStore::Open(dir_ + "/prefs.db");
    engine::PlayerPrefs::Install(store_.get());
  }
  engine::PrefsStore& store() { return *store_; }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  std::unique_ptr<engine::PrefsStore> store_;
};

}  // namespace testsupport
