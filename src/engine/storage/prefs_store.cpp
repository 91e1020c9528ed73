/*
 * Keeps integers and texts by key in one SQLite table, and keeps the game running when that file
 * is locked or damaged. Open calls Connect, which checks the file, sets up journaling and prepares
 * the statements that later calls reuse. Single-key calls and listings go through Run, while
 * SetInts groups several steps in its own transaction. When either meets damage in the file,
 * StartFresh moves it aside and reconnects; if that fails too, an in-memory database takes over
 * and persistent_ turns false.
 */
#include "engine/storage/prefs_store.hpp"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/storage/move_aside.hpp"

namespace engine {
namespace {

// Long enough to ride out another copy of the game finishing a write.
constexpr int kBusyTimeoutMs = 2000;

// The CHECK demands exactly one value per row: 5 with NULL passes, two NULLs or two values are
// rejected. Select and Entries rely on it when they look at the integer column's type alone to
// tell the kinds apart.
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

// Another copy of the game holding the file, or a lack of memory, says nothing about the file:
// such a save must not be moved aside.
bool IsPassingTrouble(int rc) {
  // Connect turns extended result codes on, so the low byte has to be taken out:
  // SQLITE_BUSY_RECOVERY is 261, and 261 & 0xff is 5, SQLITE_BUSY.
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive until
// the statement has been stepped and its bindings cleared. Run and Step do both before they
// return.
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
    // Copied before the finalize below, which frees the memory that text points to.
    if (text) answer = text;
  }
  sqlite3_finalize(statement);
  return answer;
}

// integrity_check answers a single "ok" row on a sound file, else one row per problem.
int CheckIntegrity(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  // An error from preparing or stepping is returned as it came, so a locked file stays SQLITE_BUSY
  // and is not mistaken for a damaged one. One row is enough to decide, as a sound file answers
  // "ok" in its first.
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

// One looked-up preference. It stays kMissing when the query gives no row, which is how HasKey and
// the getters notice an absent key.
struct PrefsStore::Row {
  enum class Kind { kMissing, kInt, kString } kind = Kind::kMissing;
  int64_t int_value = 0;
  std::string str_value;
};

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) {}

PrefsStore::~PrefsStore() {
  Disconnect();
}

// Hands back a store in every case, even if it ends up in memory or without a database. A folder
// that cannot be created is just logged here; opening the file then decides what happens.
std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& path) {
  std::unique_ptr<PrefsStore> store(new PrefsStore(path));
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) Log::Warn("could not create folder ", parent.string(), ": ", ec.message());

  const int rc = store->Connect(path);
  if (rc == SQLITE_OK) return store;
  // A locked file or a shortage of memory leaves the file where it is and plays this run from
  // memory. Other errors go to StartFresh, which renames it.
  if (IsPassingTrouble(rc)) {
    Log::Error("save file ", path, " unavailable (", sqlite3_errstr(rc), ")");
    store->FallBackToMemory();
  } else {
    Log::Warn("save file ", path, " unreadable (", sqlite3_errstr(rc), ")");
    store->StartFresh();
  }
  return store;
}

// The damaged file is kept beside the fresh one so a player's progress can still be rescued.
void PrefsStore::StartFresh() {
  // The connection must be closed before the file and its side files are renamed under it. If the
  // rename fails, Connect meets the same file again and its error leads to the in-memory database,
  // so this cannot loop.
  Disconnect();
  const std::string backup = MoveAside(path_);
  if (!backup.empty()) Log::Warn("damaged save file kept as ", backup, "; starting a fresh one");
  if (Connect(path_) != SQLITE_OK) FallBackToMemory();
}

// Opens and prepares a database in a chain where each step runs only if the ones before it
// succeeded. The first error is returned after Disconnect has undone the partial work, so db_ is
// either fully usable or null.
int PrefsStore::Connect(const std::string& file) {
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_extended_result_codes(db_, 1);
  if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Checked before anything writes, and a damaged file is closed without a checkpoint, so a
  // backup holds the bytes exactly as found.
  if (rc == SQLITE_OK) rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (rc == SQLITE_OK) rc = CheckIntegrity(db_);
  // The file has passed its check, so closing may again copy the write-ahead log back into it.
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
  // The table has to exist before the loop below, since preparing a statement looks up the tables
  // and columns it names.
  if (rc == SQLITE_OK) rc = ExecuteSql(db_, kCreateTable);
  for (int id = 0; id < kStatementCount && rc == SQLITE_OK; ++id) {
    rc = sqlite3_prepare_v3(db_, kStatementSql[id], -1, SQLITE_PREPARE_PERSISTENT, &statements_[id],
                            nullptr);
  }
  // SQLite usually hands out a connection even when opening fails, and it still has to be closed.
  if (rc != SQLITE_OK) Disconnect();
  return rc;
}

std::string PrefsStore::JournalMode() {
  return db_ ? QueryPragma(db_, "PRAGMA journal_mode") : "";
}

int PrefsStore::SynchronousLevel() {
  return db_ ? std::atoi(QueryPragma(db_, "PRAGMA synchronous").c_str()) : -1;
}

void PrefsStore::Disconnect() {
  // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
  // ones. Finalizing or closing null does nothing, so a repeated call is harmless once the
  // pointers are reset.
  for (sqlite3_stmt*& statement : statements_) {
    sqlite3_finalize(statement);
    statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

void PrefsStore::FallBackToMemory() {
  Disconnect();
  // Also stops Run and SetInts from calling StartFresh later, which would move the file at path_
  // although this run no longer uses it.
  persistent_ = false;
  Log::Error("progress will not be saved this run: ", path_, " cannot be used");
  // If even this fails, db_ stays null; Run and SetInts then return at once and reads give their
  // defaults.
  if (Connect(":memory:") != SQLITE_OK) Log::Error("no memory for the save either");
}

// Binds, steps through all rows and resets one prepared statement, handing each row to read.
// Errors are logged and not returned, so callers see them as no rows. Damage to the file gets one
// retry on a fresh database, where a write is stored and a lookup finds nothing.
template <class Bind, class Read>
void PrefsStore::Run(StatementId id, std::string_view what, const Bind& bind, const Read& read) {
  for (bool retried = false;; retried = true) {
    if (db_ == nullptr) return;
    // Fetched anew on each pass, because StartFresh finalizes the old statements and prepares
    // others.
    sqlite3_stmt* statement = statements_[id];
    bind(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) read(statement);
    // Resetting ends the statement's hold on the database, and clearing the bindings drops
    // pointers to the caller's text, which may not outlive this call.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return;
    Log::Error(what, " failed: ", sqlite3_errmsg(db_));
    if (retried || !persistent_ || !IsDamage(rc)) return;
    StartFresh();
  }
}

// The key is always parameter 1; bind_value fills parameter 2 or, for a delete, nothing.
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
          // The byte count keeps text with embedded zero bytes whole. It is asked for after
          // sqlite3_column_text, so that it measures the UTF-8 form just fetched.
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
  // The column holds 64 bits, so a value such as 2147483648 can be stored there; it gives the
  // default instead of wrapping to a negative number.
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

// Unlike Run, this neither logs nor retries but returns the error, so that SetInts can roll back
// the whole batch before anything replaces the database.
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
  for (bool retried = false;; retried = true) {
    if (db_ == nullptr) return;
    // IMMEDIATE takes the write lock now, so another writer is waited for here and not after part
    // of the batch has been written.
    int rc = ExecuteSql(db_, "BEGIN IMMEDIATE");
    for (const IntWrite& write : writes) {
      if (rc != SQLITE_OK) break;
      rc = Step(kSetInt, [&](sqlite3_stmt* statement) {
        BindText(statement, 1, write.first);
        sqlite3_bind_int(statement, 2, write.second);
      });
    }
    if (rc == SQLITE_OK) rc = ExecuteSql(db_, "COMMIT");
    if (rc == SQLITE_OK) return;
    // Logged before the rollback, which would replace the connection's error message.
    Log::Error("saving preferences together failed: ", sqlite3_errmsg(db_));
    // Autocommit is off only inside a transaction. A failed BEGIN never opened one and some errors
    // roll back by themselves, so there may be nothing left to undo.
    if (!sqlite3_get_autocommit(db_)) ExecuteSql(db_, "ROLLBACK");
    if (retried || !persistent_ || !IsDamage(rc)) return;
    // The next pass repeats the whole batch in the fresh database, as nothing from the failed
    // transaction carries over.
    StartFresh();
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

// Goes straight to Run, as this statement has no key to bind. The table itself stays, so the
// prepared statements remain usable.
void PrefsStore::DeleteAll() {
  Run(
      kDeleteAll, "clearing preferences", [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

}  // namespace engine
