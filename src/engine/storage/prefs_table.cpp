/*
 * Classifies the prefs table of an SQLite database, salvages its rows into memory and writes rows
 * back. InspectPrefsTable comes first: ReadPrefsRows names the three columns in its queries, so it
 * suits only a table found to have them. ReadPrefsFile runs open, inspect and read on a read-only
 * connection of its own, while the other public functions work on the caller's connection and
 * leave it open. Row reads go through ReadScan, which hands back what it got before an error
 * together with the error, so damage shortens a result instead of emptying it.
 */
#include "engine/storage/prefs_table.hpp"

#include <sqlite3.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/log.hpp"

namespace engine {
namespace {

using Value = std::variant<int64_t, std::string>;

// SQLite matches column names without regard to ASCII case, so "KEY" equals "key". The sizes are
// compared first because sqlite3_strnicmp looks at no more than the given length and would take
// "keys" for "key".
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

// The view points into memory SQLite owns and dies with the next step or finalize, so callers copy
// it or compare it at once. NULL gives an empty view. The text is fetched before its byte count,
// so that the count is of the UTF-8 form.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, sqlite3_column_bytes(statement, column)) : std::string_view();
}

struct Column {
  std::string name, type;
  bool not_null = false, key = false, hidden = false;
};

int ReadColumns(sqlite3* db, std::vector<Column>& columns) {
  sqlite3_stmt* statement = nullptr;
  // table_xinfo also lists generated and hidden columns, which table_info leaves out. Its pk is
  // the column's place in the primary key counted from 1, and 0 for a column outside it.
  int rc = sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", pk, hidden FROM pragma_table_xinfo('prefs')",
                              -1, &statement, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    rc = SQLITE_OK;
    columns.push_back({std::string(ColumnText(statement, 0)), std::string(ColumnText(statement, 1)),
                       sqlite3_column_int(statement, 2) != 0, sqlite3_column_int(statement, 3) != 0,
                       sqlite3_column_int(statement, 4) != 0});
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Demands the exact columns in the exact order. An extra column, a second key column or a
// generated one makes the table a foreign layout, even when its rows are perfectly readable.
bool IsOurs(const std::vector<Column>& columns) {
  struct Expected {
    const char* name;
    const char* type;
    bool not_null, key;
  };
  constexpr Expected kOurs[] = {{"key", "TEXT", true, true},
                                {"int_value", "INTEGER", false, false},
                                {"str_value", "TEXT", false, false}};
  if (columns.size() != std::size(kOurs)) return false;
  for (size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    if (!SameName(c.name, kOurs[i].name) || !SameName(c.type, kOurs[i].type) ||
        c.not_null != kOurs[i].not_null || c.key != kOurs[i].key || c.hidden) {
      return false;
    }
  }
  return true;
}

// Accepts the three names in any order, with any types and beside other columns. A table of id,
// key, int_value and str_value fails IsOurs on its count of 4 but passes here, so its rows can be
// moved over.
bool HasOurColumns(const std::vector<Column>& columns) {
  for (const char* name : {"key", "int_value", "str_value"}) {
    bool found = false;
    for (const Column& c : columns) found = found || SameName(c.name, name);
    if (!found) return false;
  }
  return true;
}

// One row's value: the integer where there is one, else the string; none for a row of neither.
std::optional<Value> RowValue(sqlite3_stmt* statement) {
  // The stored type is tested rather than converted: a fraction in int_value is not rounded to an
  // integer, and the string column is tried instead.
  if (sqlite3_column_type(statement, 2) == SQLITE_INTEGER) return Value(sqlite3_column_int64(statement, 2));
  if (sqlite3_column_type(statement, 3) == SQLITE_TEXT) return Value(std::string(ColumnText(statement, 3)));
  return std::nullopt;
}

struct Scan {
  std::vector<std::pair<std::string, Value>> rows;  // in the order read
  int64_t last_rowid = 0;
  int skipped = 0;
  int rc = SQLITE_OK;
};

// Reads rows until the end or the first error.
Scan ReadScan(sqlite3* db, const char* sql, int64_t after_rowid) {
  Scan scan;
  sqlite3_stmt* statement = nullptr;
  scan.rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  // Only the query that reads from the end has a ?1. For the others the bind reports a range
  // error, which is left unread so that it does not stop the scan.
  if (scan.rc == SQLITE_OK) sqlite3_bind_int64(statement, 1, after_rowid);
  while (scan.rc == SQLITE_OK && (scan.rc = sqlite3_step(statement)) == SQLITE_ROW) {
    scan.rc = SQLITE_OK;
    // Noted before the row is judged, so a skipped row also moves the mark and is not read and
    // counted again from the other end.
    scan.last_rowid = sqlite3_column_int64(statement, 0);
    std::optional<Value> value = RowValue(statement);
    if (sqlite3_column_type(statement, 1) == SQLITE_NULL || !value) {
      ++scan.skipped;
      continue;
    }
    scan.rows.emplace_back(std::string(ColumnText(statement, 1)), std::move(*value));
  }
  sqlite3_finalize(statement);
  if (scan.rc == SQLITE_DONE) scan.rc = SQLITE_OK;
  return scan;
}

// The file's path as an SQLite address that reads it as it lies, without the side files that a
// read-only folder cannot hold.
std::string ImmutableUri(const std::string& path) {
  // Escapes each byte outside the plain set, since a "?" in a folder name would otherwise begin
  // the parameters: "a b?" becomes "a%20b%3F". The bytes are taken as unsigned so that c >> 4
  // stays within 0 to 15 for non-ASCII letters.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

// Reads the file through one way of opening it; the SQLite result of reaching the table.
int ReadThrough(const std::string& name, int flags, std::vector<PrefsEntry>& entries) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_extended_result_codes(db, 1);
  if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db, kPrefsBusyTimeoutMs);
  // A backup keeps the bytes it was found with.
  if (rc == SQLITE_OK) rc = sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  PrefsLayout layout = PrefsLayout::kMissing;
  if (rc == SQLITE_OK) rc = InspectPrefsTable(db, layout);
  // A missing or unusable table still returns SQLITE_OK with no entries, so ReadPrefsFile does not
  // try a second way of opening the file.
  if (rc == SQLITE_OK && (layout == PrefsLayout::kOurs || layout == PrefsLayout::kOther)) {
    entries = ReadPrefsRows(db);
  }
  sqlite3_close(db);
  return rc;
}

}  // namespace

int InspectPrefsTable(sqlite3* db, PrefsLayout& layout) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(
      db, "SELECT type, strict, wr FROM pragma_table_list WHERE schema = 'main' AND name = 'prefs' COLLATE NOCASE",
      -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) {
    layout = PrefsLayout::kMissing;
    sqlite3_finalize(statement);
    return SQLITE_OK;
  }
  // These flags are worked out before the finalize below, which frees the row they are read from.
  const bool table = rc == SQLITE_ROW && ColumnText(statement, 0) == "table";
  const bool strict_with_rowid =
      rc == SQLITE_ROW && sqlite3_column_int(statement, 1) == 1 && sqlite3_column_int(statement, 2) == 0;
  sqlite3_finalize(statement);
  if (rc != SQLITE_ROW) return rc;
  std::vector<Column> columns;
  if (table && (rc = ReadColumns(db, columns)) != SQLITE_OK) return rc;
  if (!table || !HasOurColumns(columns)) {
    layout = PrefsLayout::kUnusable;
  } else {
    // A table with the right columns that is not strict, or that was made WITHOUT ROWID, counts as
    // kOther.
    layout = strict_with_rowid && IsOurs(columns) ? PrefsLayout::kOurs : PrefsLayout::kOther;
  }
  return SQLITE_OK;
}

std::vector<PrefsEntry> ReadPrefsRows(sqlite3* db) {
  Scan forward = ReadScan(db, "SELECT rowid, key, int_value, str_value FROM prefs ORDER BY rowid", 0);
  // Naming rowid in a table without one fails at prepare with SQLITE_ERROR, before any row. Damage
  // reports other codes and goes on to the scan from the end.
  if (forward.rc == SQLITE_ERROR && forward.rows.empty()) {
    // A table without rowids holds a key once; its order does not matter.
    forward = ReadScan(db, "SELECT 0, key, int_value, str_value FROM prefs", 0);
  }
  std::map<std::string, Value> found;
  for (auto& [key, value] : forward.rows) found[key] = std::move(value);
  int skipped = forward.skipped;
  if (forward.rc != SQLITE_OK) {
    Log::Warn("save: reading stopped after ", found.size(), " keys (", sqlite3_errstr(forward.rc),
              "); reading the rest from the end");
    // With rows 1 to 100 and damage over 41 to 60, the forward scan stops with last_rowid 40, and
    // this one reads 100 down to 61 before it meets the damage. Its own error is expected and not
    // checked. Applying its rows in reverse, 61 up to 100, lets the highest rowid of a key win.
    Scan backward = ReadScan(
        db, "SELECT rowid, key, int_value, str_value FROM prefs WHERE rowid > ?1 ORDER BY rowid DESC",
        forward.last_rowid);
    // Read from the end, so the first row met of a key is its last written.
    for (auto it = backward.rows.rbegin(); it != backward.rows.rend(); ++it) found[it->first] = std::move(it->second);
    skipped += backward.skipped;
  }
  if (skipped > 0) Log::Warn("save: ", skipped, " rows without a key or a value were left out");
  std::vector<PrefsEntry> entries;
  entries.reserve(found.size());
  for (auto& [key, value] : found) entries.push_back({key, std::move(value)});
  return entries;
}

std::vector<PrefsEntry> ReadPrefsFile(const std::string& path) {
  std::vector<PrefsEntry> entries;
  const int rc = ReadThrough(path, SQLITE_OPEN_READONLY, entries);
  // Extended codes keep the primary code in the low byte: SQLITE_BUSY_RECOVERY is 261, and 261 &
  // 0xff is 5, SQLITE_BUSY.
  const int primary = rc & 0xff;
  // A write-ahead-logged save in a folder that cannot take the log's side files opens only as
  // it lies on the disk. Not past another program's lock: its writes may be half done.
  if (rc != SQLITE_OK && primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB && primary != SQLITE_BUSY &&
      primary != SQLITE_LOCKED) {
    ReadThrough(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, entries);
  }
  return entries;
}

// Stops at the first failing row and returns its code. Rows written before it stay in the caller's
// transaction, so only a rollback there takes them out again.
int WritePrefsRows(sqlite3* db, const std::vector<PrefsEntry>& rows) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, "REPLACE INTO prefs(key, int_value, str_value) VALUES (?1, ?2, ?3)", -1,
                              &statement, nullptr);
  for (size_t i = 0; rc == SQLITE_OK && i < rows.size(); ++i) {
    const PrefsEntry& row = rows[i];
    // SQLITE_STATIC spares a copy: `rows` outlives the statement, so the bound pointers stay valid
    // through each step.
    sqlite3_bind_text64(statement, 1, row.key.data(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* number = std::get_if<int64_t>(&row.value)) {
      sqlite3_bind_int64(statement, 2, *number);
      // Bindings survive sqlite3_reset, so the unused column is set to null each time; otherwise
      // an integer row after a string row would carry the old string along.
      sqlite3_bind_null(statement, 3);
    } else {
      const std::string& text = std::get<std::string>(row.value);
      sqlite3_bind_null(statement, 2);
      sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    rc = sqlite3_step(statement);
    rc = rc == SQLITE_DONE ? sqlite3_reset(statement) : rc;
  }
  sqlite3_finalize(statement);
  return rc;
}

}  // namespace engine
