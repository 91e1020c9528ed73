#pragma once
// The game's save: a key-value store of 32-bit integers and strings on SQLite.
//
// A key holds one value, an integer or a string; setting either kind replaces whatever the key
// held. Reading a key with the other kind's getter yields the caller's default, so a string saved
// under "money_count" never turns into coins.
//
// Every set and delete is its own committed transaction, so nothing needs flushing. The store never
// fails its caller. Only damage (not a database, or a failed integrity check) moves a file aside:
// a fresh one starts with every row that could still be read. A file that cannot be written (read
// only, a full disk, no permission) is left as it is: its values are read into memory, where this
// run plays on. A table of another layout is moved over to ours, or moved aside when it cannot be.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class PrefsLayout;

// One stored key with its value, as a listing of the whole save gives it.
struct PrefsEntry {
  std::string key;
  std::variant<int64_t, std::string> value;  // int64: a seeded save may hold any integer
};

// A change worked out against the value the save holds when it commits, not against a copy read
// earlier: a write that another copy of the game made meanwhile is kept, not overwritten.
struct IntChange {
  enum class Kind { kAdd, kRaiseTo };
  std::string_view key;
  int64_t amount = 0;
  Kind kind = Kind::kAdd;
  // A sum below this refuses the whole change: a price the balance no longer covers.
  int64_t refuse_below = INT64_MIN;

  // The new value: worked in 64 bits and clamped to the 32 the save holds.
  int32_t ApplyTo(int64_t stored) const;
  bool Refuses(int64_t stored) const;
};

class PrefsStore {
 public:
  using IntWrite = std::pair<std::string_view, int32_t>;
  // kKeptInMemory: applied, but the save lives in memory this run, so it will not last.
  enum class ChangeOutcome { kSaved, kKeptInMemory, kRefused, kFailed };

  static std::unique_ptr<PrefsStore> Open(const std::string& path);

  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  bool HasKey(std::string_view key);
  int32_t GetInt(std::string_view key, int32_t default_value = 0);
  void SetInt(std::string_view key, int32_t value);
  std::string GetString(std::string_view key, std::string_view default_value = "");
  void SetString(std::string_view key, std::string_view value);
  // Several integers in one transaction: after a crash the file holds all of them or none.
  void SetInts(std::initializer_list<IntWrite> writes);
  void SetInts(std::span<const IntWrite> writes);
  // The changes and the plain writes in one transaction. A key that is missing, holds a string or
  // holds more than 32 bits counts as 0, as GetInt reads it. On kSaved and kKeptInMemory
  // `results` holds the values now stored, one per change; otherwise nothing was written.
  ChangeOutcome Change(std::span<const IntChange> changes, std::span<const IntWrite> writes,
                       std::vector<int32_t>& results);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every key, in key order.
  std::vector<PrefsEntry> Entries();

  const std::string& path() const { return path_; }
  // False once the store has fallen back to memory: nothing written from then on survives.
  bool persistent() const { return persistent_; }
  // How the file is kept safe: "wal" with synchronous level 2 (FULL) where the file system
  // allows it.
  std::string JournalMode();
  int SynchronousLevel();

 private:
  enum StatementId { kSelect, kSetInt, kSetString, kDelete, kDeleteAll, kSelectAll, kStatementCount };
  struct Row;

  explicit PrefsStore(std::string path);

  // Moves the damaged file aside and starts a fresh one with the rows still readable.
  void StartFresh();
  int Connect(const std::string& file);
  // Creates the table, or moves a table of another layout over to ours.
  int PrepareTable(PrefsLayout layout);
  // A write that changes nothing: whether the file takes writes is known from the start.
  int ProbeWrite();
  void Disconnect();
  // The rest of the run is played in memory, from `rows`; the file is left alone.
  void FallBackToMemory(const std::vector<PrefsEntry>& rows);
  int Transaction(const auto& body);
  // After a failed statement: damage starts a fresh file, a failed write falls back to memory.
  // True when the statement should run once more.
  bool Recover(int rc, bool writing);
  // Runs a cached statement; after a recovery runs it once more.
  template <class Bind, class Read>
  void Run(StatementId id, std::string_view what, const Bind& bind, const Read& read);
  void Write(StatementId id, std::string_view key, const auto& bind_value);
  // One statement to its end without the damage retry; the caller owns the transaction.
  int Step(StatementId id, const auto& bind);
  Row Select(std::string_view key);
  // The integer under `key` as GetInt reads it, inside the caller's transaction.
  int StepReadInt(std::string_view key, int64_t& value);

  std::string path_;
  bool persistent_ = true;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statements_[kStatementCount] = {};
};

}  // namespace engine
