/*
 * Forwards the game's static save calls to one installed PrefsStore. Plain reads fall back to
 * their default without a log line when no store is installed, while writes and Change first ask
 * Available, which warns and makes them do nothing.
 */
#include "engine/storage/player_prefs.hpp"

#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {
namespace {
// Borrowed, never deleted here: whoever installs a store must install nullptr or another one
// before destroying it.
PrefsStore* g_store = nullptr;

bool Available(std::string_view key) {
  if (g_store) return true;
  Log::Warn("no save store installed; '", key, "' is not saved");
  return false;
}
}  // namespace

void PlayerPrefs::Install(PrefsStore* store) { g_store = store; }
PrefsStore* PlayerPrefs::store() { return g_store; }

std::string PlayerPrefs::DataFolder() {
  if (!g_store) return {};
  const std::filesystem::path folder = std::filesystem::path(g_store->path()).parent_path();
  // "saves/prefs.db" gives "saves"; a bare "prefs.db" has no parent and gives ".", because an
  // empty result already means that no store is installed.
  return folder.empty() ? std::string(".") : folder.string();
}

bool PlayerPrefs::HasKey(std::string_view key) { return g_store && g_store->HasKey(key); }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t default_value) {
  return g_store ? g_store->GetInt(key, default_value) : default_value;
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
  if (Available(key)) g_store->SetInt(key, value);
}

void PlayerPrefs::SetInts(std::initializer_list<PrefsStore::IntWrite> writes) {
  SetInts(std::span<const PrefsStore::IntWrite>(writes.begin(), writes.size()));
}

void PlayerPrefs::SetInts(std::span<const PrefsStore::IntWrite> writes) {
  // Calling front on an empty span is undefined, so an empty batch is named by a placeholder.
  // Otherwise the first key stands for the batch in the warning.
  if (Available(writes.empty() ? "several keys" : writes.front().first)) g_store->SetInts(writes);
}

PrefsStore::ChangeOutcome PlayerPrefs::Change(std::span<const IntChange> changes,
                                              std::span<const PrefsStore::IntWrite> writes, std::vector<int32_t>& results) {
  // Cleared before the store check, so a caller that reuses its vector does not see old numbers
  // after a failure.
  results.clear();
  if (!Available(changes.empty() ? "several keys" : changes.front().key)) return PrefsStore::ChangeOutcome::kFailed;
  return g_store->Change(changes, writes, results);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view default_value) {
  return g_store ? g_store->GetString(key, default_value) : std::string(default_value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  if (Available(key)) g_store->SetString(key, value);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  if (Available(key)) g_store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
  if (Available("all keys")) g_store->DeleteAll();
}

}  // namespace engine
