/*
 * Puts damaged, unreachable or locked saves in front of PrefsStore and checks what it does with
 * them. Damaged files must end up as backups beside a fresh, working save, while a location that
 * cannot be used or a save that is locked must lead to a store in memory with nothing moved. The
 * helpers build the damaged bytes and collect the backups, and most results are read back through
 * a second store, so that they are known to have reached the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"
#include "engine/storage/temp_dir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using fixtures::ReadBytes;
using fixtures::TempDir;
using fixtures::WriteBytes;

// Backups kept beside the save in `dir`: main files, or side files ending in `suffix`.
std::vector<fs::path> Backups(const TempDir& dir, const std::string& suffix = "") {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("prefs.db.corrupt-")) continue;
    // Without a suffix only main files count, so one recovery gives one entry even when its -wal
    // was kept too.
    const bool side_file = name.ends_with("-wal") || name.ends_with("-shm");
    if (suffix.empty() ? !side_file : name.ends_with(suffix)) found.push_back(entry.path());
  }
  return found;
}

// The bytes of a real save of several pages, so that one of its pages can be damaged.
std::string SoundSaveBytes() {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  {
    // The inner block closes the store before the bytes are read. SQLite moves the write-ahead log
    // into the main file when the last connection closes, so the main file alone then holds all
    // 300 rows.
    auto store = PrefsStore::Open(path);
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(50, 'x'));
  }
  return ReadBytes(path);
}

std::string Garbage(size_t size) {
  std::string bytes(size, '\0');
  // A fixed pattern keeps failures repeatable: byte 0 is 0, byte 1 is 7919 % 251 = 138, and the
  // sequence repeats after 251 bytes.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
  return bytes;
}

// Reads the value back through a second store while the first is still open, which a store living
// only in memory could not pass.
void ExpectWorkingStore(PrefsStore& store) {
  EXPECT_TRUE(store.persistent());
  store.SetInt("money_count", 77);
  EXPECT_EQ(PrefsStore::Open(store.path())->GetInt("money_count"), 77);
}

class PrefsRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }
};

TEST_F(PrefsRecoveryTest, DamagedFileIsKeptAsDatedBackupAndAFreshSaveStartsWithTheReadableRows) {
  std::string damaged_page = SoundSaveBytes();
  // The damage goes to offset 4 * 4096 + 8 = 16392, in the fifth page, so the file must be longer
  // than five pages. The 8 skips the header of a leaf page, and 32 bytes overwrite sixteen
  // two-byte cell pointers.
  ASSERT_GT(damaged_page.size(), 5u * 4096);
  damaged_page.replace(4 * 4096 + 8, 32, std::string(32, '\xff'));  // a middle leaf's cell pointers

  struct Case {
    const char* name;
    std::string bytes;
    bool rows_readable;
  };
  const std::vector<Case> cases = {
      {"not a database", Garbage(5000), false},
      {"database header then garbage", std::string("SQLite format 3\0", 16) + Garbage(5000), false},
      {"damaged table page", damaged_page, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    WriteBytes(path, c.bytes);
    // A log left behind would sit beside the fresh save although it belongs to the old one, so it
    // has to move with the main file.
    WriteBytes(path + "-wal", "stale log");
    // The count runs on across the cases, so only its growth during this Open means anything.
    const int warnings = Log::WarningCount();

    auto store = PrefsStore::Open(path);

    EXPECT_GT(Log::WarningCount(), warnings);
    const auto backups = Backups(dir);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadBytes(backups[0]), c.bytes) << "the backup must hold the file as found";
    EXPECT_EQ(ReadBytes(backups[0].string() + "-wal"), "stale log");
    // Read through another store, so the rescued rows must be in the new file and not just in the
    // memory of the first store.
    const std::vector<PrefsEntry> kept = PrefsStore::Open(path)->Entries();
    if (c.rows_readable) {
      // The rows on both sides of the damaged leaf: the first and the last key written.
      EXPECT_GT(kept.size(), 200u);
      // Fewer than 300 shows that the damage really cost some rows, so the case did exercise the
      // rescue.
      EXPECT_LT(kept.size(), 300u);
      EXPECT_EQ(store->GetString("key0"), std::string(50, 'x'));
      EXPECT_EQ(store->GetString("key299"), std::string(50, 'x'));
      for (const PrefsEntry& entry : kept) EXPECT_EQ(std::get<std::string>(entry.value), std::string(50, 'x'));
    } else {
      EXPECT_TRUE(kept.empty());
    }
    ExpectWorkingStore(*store);
  }
}

// The two recoveries follow each other at once, so the second backup must get a name of its own
// even when the clock has hardly moved.
TEST_F(PrefsRecoveryTest, RepeatedRecoveriesKeepEveryBackup) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  WriteBytes(path, "first broken save");
  PrefsStore::Open(path).reset();
  WriteBytes(path, "second broken save");
  PrefsStore::Open(path).reset();

  std::vector<std::string> contents;
  for (const auto& backup : Backups(dir)) contents.push_back(ReadBytes(backup));
  // A directory is listed in no fixed order, so the contents are sorted before they are compared.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first broken save", "second broken save"}));
}

// Another program rewrites the table's definition into nonsense while the game runs.
void BreakSchemaBehindTheStore(const std::string& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const char* steps[] = {
      "PRAGMA writable_schema=ON",
      "UPDATE sqlite_schema SET sql = 'garbage' WHERE name = 'prefs'",
      "PRAGMA schema_version=1000",
  };
  // The order matters: SQLite lets sqlite_schema be updated only after writable_schema is on, and
  // the changed schema_version makes the already open store read the definition again instead of
  // using its cached one.
  for (const char* sql : steps) {
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  }
  sqlite3_close(db);
}

TEST_F(PrefsRecoveryTest, DamageFoundWhileRunningStartsAFreshSaveAndKeepsTheWrite) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  auto store = PrefsStore::Open(path);
  store->SetInt("old", 1);
  BreakSchemaBehindTheStore(path);

  // The store has been open since before the damage, so this write is the first call to meet it.
  store->SetInt("money_count", 500);

  EXPECT_EQ(Backups(dir).size(), 1u);
  EXPECT_TRUE(store->persistent());
  EXPECT_FALSE(store->HasKey("old"));
  store.reset();
  EXPECT_EQ(PrefsStore::Open(path)->GetInt("money_count"), 500)
      << "the write that met the damage must land in the fresh save";
}

TEST_F(PrefsRecoveryTest, MissingFoldersAreCreated) {
  TempDir dir;
  const std::string path = (dir.path() / "a" / "b" / "prefs.db").string();
  PrefsStore::Open(path)->SetInt("sound", 1);
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(PrefsStore::Open(path)->GetInt("sound"), 1);
}

TEST_F(PrefsRecoveryTest, UnusableLocationFallsBackToMemoryForThisRun) {
  TempDir dir;
  WriteBytes(dir.File("not-a-folder"), "x");
  // The parent of this path is a regular file, so neither the folder nor the save can be created.
  auto store = PrefsStore::Open(dir.File("not-a-folder") + "/prefs.db");

  EXPECT_FALSE(store->persistent());
  store->SetInt("sound", 1);
  store->SetString("name", "Archer");
  EXPECT_EQ(store->GetInt("sound"), 1);
  EXPECT_EQ(store->GetString("name"), "Archer");
  EXPECT_EQ(ReadBytes(dir.File("not-a-folder")), "x");
}

TEST_F(PrefsRecoveryTest, ASaveLockedByAnotherProgramIsNotMovedAside) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  // The temporary store closes at the end of this statement, which the switch out of write-ahead
  // logging below needs, as it fails while another connection is open.
  PrefsStore::Open(path)->SetInt("money_count", 900);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // With a write-ahead log, readers get past an exclusive transaction. Going back to a rollback
  // journal first makes the lock shut out reading as well.
  const char* lock_steps[] = {"PRAGMA journal_mode=DELETE", "PRAGMA locking_mode=EXCLUSIVE",
                              "BEGIN EXCLUSIVE"};
  for (const char* sql : lock_steps) {
    ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(other);
  }

  auto store = PrefsStore::Open(path);

  EXPECT_TRUE(Backups(dir).empty());
  EXPECT_FALSE(store->persistent());
  store.reset();
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  // In exclusive locking mode the COMMIT alone keeps the file lock; closing the connection
  // releases it for the last Open.
  sqlite3_close(other);
  EXPECT_EQ(PrefsStore::Open(path)->GetInt("money_count"), 900);
}

}  // namespace
}  // namespace engine
