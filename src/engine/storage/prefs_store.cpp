#include "engine/storage/prefs_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/move_aside.hpp"
#include "engine/storage/prefs_table.hpp"

namespace engine {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, str_value TEXT, "
    "CHECK ((int_value IS NULL) <> (str_value IS NULL))) STRICT";

// Indexed by PrefsStore::StatementId.
constexpr const char* kStatementSql[] = {
    "SELECT int_value, str_value FROM prefs WHERE key = ?1",
    "REPLACE INTO prefs(key, int_value, str_value) VALUES (?1, ?2, NULL)",
    "REPLACE INTO prefs(key, int_value, str_value) VALUES (?1, NULL, ?2)",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SELECT key, int_value, str_value FROM prefs ORDER BY key",
};

// The one rule for what moves a save aside. Anything else (a read-only file or folder, a full
// disk, a lock held elsewhere) says nothing against the file's contents.
bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Runs a statement given as constant text; returns the first error or SQLITE_OK.
int ExecuteSql(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The single text or number a pragma answers, as text; empty when it answers nothing.
std::string QueryPragma(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  std::string answer;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (text) answer = text;
  }
  sqlite3_finalize(statement);
  return answer;
}

// integrity_check answers a single "ok" row on a sound file, else one row per problem.
int CheckIntegrity(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (answer == nullptr || std::string_view(answer) != "ok") {
      Log::Warn("save file check: ", answer ? answer : "no answer");
      rc = SQLITE_CORRUPT;
    } else {
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(statement);
  return rc;
}

}  // namespace

namespace {
// stored + amount without overflow: the stored value has 32 bits, the amount may have any 64.
int64_t Sum(int64_t stored, int64_t amount) {
  constexpr int64_t kReach = int64_t{1} << 62;
  return stored + std::clamp(amount, -kReach, kReach);
}
}  // namespace

int32_t IntChange::ApplyTo(int64_t stored) const {
  const int64_t value = kind == Kind::kAdd ? Sum(stored, amount) : std::max(stored, amount);
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool IntChange::Refuses(int64_t stored) const { return kind == Kind::kAdd && Sum(stored, amount) < refuse_below; }

struct PrefsStore::Row {
  enum class Kind { kMissing, kInt, kString } kind = Kind::kMissing;
  int64_t int_value = 0;
  std::string str_value;
};

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) {}

PrefsStore::~PrefsStore() {
  Disconnect();
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path) {
  std::unique_ptr<PrefsStore> store(new PrefsStore(path));
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) Log::Warn("could not create folder ", parent.string(), ": ", ec.message());

  const int rc = store->Connect(path);
  if (rc == SQLITE_OK) return store;
  if (IsDamage(rc)) {
    Log::Warn("save file ", path, " is damaged (", sqlite3_errstr(rc), ")");
    store->StartFresh();
  } else {
    Log::Error("save file ", path, " cannot be written (", sqlite3_errstr(rc), ")");
    store->FallBackToMemory(ReadPrefsFile(path));
  }
  return store;
}

// The damaged file is kept beside the fresh one, so what could not be read can still be rescued.
void PrefsStore::StartFresh() {
  Disconnect();
  const std::string backup = MoveAside(path_);
  const std::vector<PrefsEntry> rows = ReadPrefsFile(backup.empty() ? path_ : backup);
  if (!backup.empty()) {
    Log::Warn("damaged save file kept as ", backup, "; a fresh one starts with the ", rows.size(),
              " keys still readable");
  }
  int rc = Connect(path_);
  if (rc == SQLITE_OK) rc = Transaction([&] { return WritePrefsRows(db_, rows); });
  if (rc != SQLITE_OK) FallBackToMemory(rows);
}

int PrefsStore::Connect(const std::string& file) {
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_extended_result_codes(db_, 1);
  if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db_, kPrefsBusyTimeoutMs);
  // Checked before anything writes, and a damaged file is closed without a checkpoint, so a
  // backup holds the bytes exactly as found.
  if (rc == SQLITE_OK) rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (rc == SQLITE_OK) rc = CheckIntegrity(db_);
  PrefsLayout layout = PrefsLayout::kMissing;
  if (rc == SQLITE_OK) rc = InspectPrefsTable(db_, layout);
  if (rc == SQLITE_OK && layout == PrefsLayout::kUnusable) {
    Log::Warn("save file ", file, " holds a 'prefs' that is no table of keys and values");
    rc = SQLITE_CORRUPT;
  }
  if (rc == SQLITE_OK) rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (rc == SQLITE_OK) rc = ExecuteSql(db_, "PRAGMA journal_mode=WAL");
  if (rc == SQLITE_OK) rc = ExecuteSql(db_, "PRAGMA synchronous=FULL");
  // Some file systems cannot share memory for the write-ahead log; the rollback journal that
  // SQLite keeps then still commits every write with a full sync, so the save stays safe.
  if (rc == SQLITE_OK && file != ":memory:" && JournalMode() != "wal") {
    Log::Warn("save file ", file, " runs without a write-ahead log (journal mode '", JournalMode(), "')");
  }
  if (rc == SQLITE_OK && SynchronousLevel() != 2) {
    Log::Warn("save file ", file, " could not be set to full syncs");
  }
  if (rc == SQLITE_OK) rc = PrepareTable(layout);
  if (rc == SQLITE_OK && file != ":memory:") rc = ProbeWrite();
  for (int id = 0; id < kStatementCount && rc == SQLITE_OK; ++id) {
    rc = sqlite3_prepare_v3(db_, kStatementSql[id], -1, SQLITE_PREPARE_PERSISTENT, &statements_[id],
                            nullptr);
  }
  if (rc != SQLITE_OK) Disconnect();
  return rc;
}

int PrefsStore::PrepareTable(PrefsLayout layout) {
  if (layout == PrefsLayout::kOther) {
    // Rows that pile up under one key, or writes that a foreign column refuses, would otherwise
    // lose every change from now on.
    const std::vector<PrefsEntry> rows = ReadPrefsRows(db_);
    const int moved = Transaction([&] {
      int step = ExecuteSql(db_, "DROP TABLE prefs");
      if (step == SQLITE_OK) step = ExecuteSql(db_, kCreateTable);
      return step == SQLITE_OK ? WritePrefsRows(db_, rows) : step;
    });
    if (moved == SQLITE_OK) Log::Warn("save table of another layout moved over to ours with its ", rows.size(), " keys");
    return moved;
  }
  return ExecuteSql(db_, kCreateTable);
}

int PrefsStore::ProbeWrite() {
  if (sqlite3_db_readonly(db_, "main") == 1) return SQLITE_READONLY;
  const std::string version = QueryPragma(db_, "PRAGMA user_version");
  return ExecuteSql(db_, ("PRAGMA user_version=" + std::to_string(std::atoll(version.c_str()))).c_str());
}

std::string PrefsStore::JournalMode() {
  return db_ ? QueryPragma(db_, "PRAGMA journal_mode") : "";
}

int PrefsStore::SynchronousLevel() {
  return db_ ? std::atoi(QueryPragma(db_, "PRAGMA synchronous").c_str()) : -1;
}

void PrefsStore::Disconnect() {
  for (sqlite3_stmt*& statement : statements_) {
    sqlite3_finalize(statement);
    statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

void PrefsStore::FallBackToMemory(const std::vector<PrefsEntry>& rows) {
  Disconnect();
  persistent_ = false;
  Log::Error("progress will not be saved this run: ", path_, " cannot be written; the game plays on from the ",
             rows.size(), " keys it holds, and the file is left as it is");
  int rc = Connect(":memory:");
  if (rc == SQLITE_OK) rc = Transaction([&] { return WritePrefsRows(db_, rows); });
  if (rc != SQLITE_OK) Log::Error("no memory for the save either");
}

int PrefsStore::Transaction(const auto& body) {
  int rc = ExecuteSql(db_, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) rc = body();
  if (rc == SQLITE_OK) rc = ExecuteSql(db_, "COMMIT");
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_)) ExecuteSql(db_, "ROLLBACK");
  return rc;
}

bool PrefsStore::Recover(int rc, bool writing) {
  if (!persistent_) return false;
  if (IsDamage(rc)) {
    StartFresh();
    return true;
  }
  if (!writing) return false;
  FallBackToMemory(ReadPrefsRows(db_));
  return true;
}

template <class Bind, class Read>
void PrefsStore::Run(StatementId id, std::string_view what, const Bind& bind, const Read& read) {
  for (bool retried = false;; retried = true) {
    if (db_ == nullptr) return;
    sqlite3_stmt* statement = statements_[id];
    bind(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) read(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return;
    Log::Error(what, " failed: ", sqlite3_errmsg(db_));
    if (retried || !Recover(rc, id != kSelect && id != kSelectAll)) return;
  }
}

void PrefsStore::Write(StatementId id, std::string_view key, const auto& bind_value) {
  Run(
      id, "saving a preference",
      [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        bind_value(statement);
      },
      [](sqlite3_stmt*) {});
}

PrefsStore::Row PrefsStore::Select(std::string_view key) {
  Row row;
  Run(
      kSelect, "reading a preference",
      [&](sqlite3_stmt* statement) { BindText(statement, 1, key); },
      [&](sqlite3_stmt* statement) {
        if (sqlite3_column_type(statement, 0) == SQLITE_INTEGER) {
          row.kind = Row::Kind::kInt;
          row.int_value = sqlite3_column_int64(statement, 0);
        } else {
          row.kind = Row::Kind::kString;
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
          row.str_value.assign(text ? text : "", sqlite3_column_bytes(statement, 1));
        }
      });
  return row;
}

bool PrefsStore::HasKey(std::string_view key) {
  return Select(key).kind != Row::Kind::kMissing;
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t default_value) {
  const Row row = Select(key);
  if (row.kind != Row::Kind::kInt) return default_value;
  if (row.int_value < std::numeric_limits<int32_t>::min() ||
      row.int_value > std::numeric_limits<int32_t>::max()) {
    Log::Warn("preference ", key, " holds ", row.int_value, ", outside 32 bits");
    return default_value;
  }
  return static_cast<int32_t>(row.int_value);
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
  Write(kSetInt, key, [&](sqlite3_stmt* statement) { sqlite3_bind_int(statement, 2, value); });
}

std::string PrefsStore::GetString(std::string_view key, std::string_view default_value) {
  Row row = Select(key);
  if (row.kind != Row::Kind::kString) return std::string(default_value);
  return std::move(row.str_value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  Write(kSetString, key, [&](sqlite3_stmt* statement) { BindText(statement, 2, value); });
}

int PrefsStore::Step(StatementId id, const auto& bind) {
  sqlite3_stmt* statement = statements_[id];
  bind(statement);
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void PrefsStore::SetInts(std::initializer_list<IntWrite> writes) {
  SetInts(std::span<const IntWrite>(writes.begin(), writes.size()));
}

void PrefsStore::SetInts(std::span<const IntWrite> writes) {
  std::vector<int32_t> none;
  Change({}, writes, none);
}

int PrefsStore::StepReadInt(std::string_view key, int64_t& value) {
  sqlite3_stmt* statement = statements_[kSelect];
  BindText(statement, 1, key);
  int rc = sqlite3_step(statement);
  value = 0;
  if (rc == SQLITE_ROW) {
    rc = SQLITE_OK;
    if (sqlite3_column_type(statement, 0) == SQLITE_INTEGER) {
      const int64_t stored = sqlite3_column_int64(statement, 0);
      if (stored >= std::numeric_limits<int32_t>::min() && stored <= std::numeric_limits<int32_t>::max()) value = stored;
    }
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc;
}

PrefsStore::ChangeOutcome PrefsStore::Change(std::span<const IntChange> changes, std::span<const IntWrite> writes,
                                             std::vector<int32_t>& results) {
  for (bool retried = false;; retried = true) {
    results.clear();
    if (db_ == nullptr) return ChangeOutcome::kFailed;
    bool refused = false;
    const int rc = Transaction([&] {
      const auto set = [&](std::string_view key, int32_t value) {
        return Step(kSetInt, [&](sqlite3_stmt* statement) {
          BindText(statement, 1, key);
          sqlite3_bind_int(statement, 2, value);
        });
      };
      for (const IntChange& change : changes) {
        int64_t stored = 0;
        if (const int step = StepReadInt(change.key, stored); step != SQLITE_OK) return step;
        // A crossed floor rolls the whole change back; the code only tells the transaction to.
        if ((refused = change.Refuses(stored))) return SQLITE_CONSTRAINT;
        results.push_back(change.ApplyTo(stored));
        if (const int step = set(change.key, results.back()); step != SQLITE_OK) return step;
      }
      for (const auto& [key, value] : writes) {
        if (const int step = set(key, value); step != SQLITE_OK) return step;
      }
      return SQLITE_OK;
    });
    if (rc == SQLITE_OK) return persistent_ ? ChangeOutcome::kSaved : ChangeOutcome::kKeptInMemory;
    results.clear();
    if (refused) return ChangeOutcome::kRefused;
    Log::Error("saving preferences together failed: ", sqlite3_errstr(rc));
    if (retried || !Recover(rc, true)) return ChangeOutcome::kFailed;
  }
}

std::vector<PrefsEntry> PrefsStore::Entries() {
  std::vector<PrefsEntry> entries;
  Run(
      kSelectAll, "listing preferences", [](sqlite3_stmt*) {},
      [&](sqlite3_stmt* statement) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        PrefsEntry entry{std::string(key ? key : "", sqlite3_column_bytes(statement, 0)), 0};
        if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER) {
          entry.value = static_cast<int64_t>(sqlite3_column_int64(statement, 1));
        } else {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
          entry.value = std::string(text ? text : "", sqlite3_column_bytes(statement, 2));
        }
        entries.push_back(std::move(entry));
      });
  return entries;
}

void PrefsStore::DeleteKey(std::string_view key) {
  Write(kDelete, key, [](sqlite3_stmt*) {});
}

void PrefsStore::DeleteAll() {
  Run(
      kDeleteAll, "clearing preferences", [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

}  // namespace engine
