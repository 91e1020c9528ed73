#pragma once
// The process-wide save used by the game's static state (inventory, statistics, settings),
// which lives for the whole run like the store itself. The program installs the store it opened;
// tests install one in a temporary folder.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/prefs_store.hpp"

namespace engine {

class PlayerPrefs {
 public:
  // The store is borrowed; pass nullptr to uninstall. Without a store, reads give defaults and
  // writes are dropped with a warning.
  static void Install(PrefsStore* store);
  static PrefsStore* store();
  // The folder that holds the save: the game's data folder, where its other files go too.
  // Empty when no store is installed.
  static std::string DataFolder();

  static bool HasKey(std::string_view key);
  static int32_t GetInt(std::string_view key, int32_t default_value = 0);
  static void SetInt(std::string_view key, int32_t value);
  // Written together in one transaction, for values that only make sense as a pair.
  static void SetInts(std::initializer_list<PrefsStore::IntWrite> writes);
  static void SetInts(std::span<const PrefsStore::IntWrite> writes);
  // See PrefsStore::Change; kFailed when no store is installed.
  static PrefsStore::ChangeOutcome Change(std::span<const IntChange> changes,
                                          std::span<const PrefsStore::IntWrite> writes, std::vector<int32_t>& results);
  static std::string GetString(std::string_view key, std::string_view default_value = "");
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace engine
