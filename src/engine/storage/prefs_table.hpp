#pragma once
// The save's one table as a file holds it: whether it has the layout the store writes, and every
// row that can still be read from it, whatever its layout or damage.
#include <string>
#include <vector>

#include "engine/storage/prefs_store.hpp"

struct sqlite3;

namespace engine {

// How long a connection waits for another program to finish a write.
inline constexpr int kPrefsBusyTimeoutMs = 2000;

enum class PrefsLayout {
  kMissing,   // no table "prefs" yet
  kOurs,      // the store's own columns, key and strictness
  kOther,     // a table with key, int_value and str_value columns: its rows can be moved over
  kUnusable,  // a view, or a table without those columns
};

// Returns an SQLite result code; `layout` is set when it is SQLITE_OK.
int InspectPrefsTable(sqlite3* db, PrefsLayout& layout);

// The rows of a table of layout kOurs or kOther, one per key in key order: of several rows of a
// key the last written wins. Rows past a damaged page are read from the table's other end.
std::vector<PrefsEntry> ReadPrefsRows(sqlite3* db);

// The same from the file at `path`, opened read-only; nothing is written beside it where the
// folder does not allow it. Empty when nothing can be read.
std::vector<PrefsEntry> ReadPrefsFile(const std::string& path);

// Writes the rows into a table of our layout, within the caller's transaction.
int WritePrefsRows(sqlite3* db, const std::vector<PrefsEntry>& rows);

}  // namespace engine
