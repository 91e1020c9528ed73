#pragma once
// Keeps a damaged save file for later inspection instead of deleting it.
#include <string>

namespace engine {

// Renames `path` and its SQLite side files (-wal, -shm, -journal) to `path`.corrupt-YYYYMMDD-HHMMSS
// (plus a counter when that name is taken). Returns the new name of the main file, or an empty
// string when there was nothing to move or the rename failed.
std::string MoveAside(const std::string& path);

}  // namespace engine
