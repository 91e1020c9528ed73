// A save whose table was made by another tool, in another layout: moved over to ours with its keys
// and values, or moved aside when it holds no keys and values to move.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <variant>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"
#include "engine/storage/prefs_table.hpp"
#include "engine/storage/temp_dir.hpp"
#include "support/moved_aside.hpp"
#include "support/seed_save.hpp"

namespace engine {
namespace {

using fixtures::TempDir;

// Rows and distinct keys of the file's table, and whether it now has our layout.
struct TableShape {
  // Both stay at -1 when the count query cannot run, for instance when prefs has no key column.
  int rows = -1, keys = -1;
  bool ours = false;
};

// Opens the file read-only, so looking at the result cannot change it. count(DISTINCT key) skips
// NULL keys, so rows exceeds keys both for a repeated key and for a row without one.
TableShape ShapeOf(const std::string& path) {
  TableShape shape;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* count = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT count(*), count(DISTINCT key) FROM prefs", -1, &count, nullptr) == SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW) {
    shape.rows = sqlite3_column_int(count, 0);
    shape.keys = sqlite3_column_int(count, 1);
  }
  // The statement has to be finalized before sqlite3_close, which refuses to close a connection
  // that still owns one.
  sqlite3_finalize(count);
  PrefsLayout layout = PrefsLayout::kMissing;
  shape.ours = InspectPrefsTable(db, layout) == SQLITE_OK && layout == PrefsLayout::kOurs;
  sqlite3_close(db);
  return shape;
}

// One foreign save and what should become of it; each value gives one run of the ForeignLayout
// test.
struct Layout {
  const char* name;
  const char* sql;  // makes the table and writes money_count and player_name, some more than once
  bool moved_aside;
};

// googletest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class ForeignLayout : public ::testing::TestWithParam<Layout> {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }
};

TEST_P(ForeignLayout, IsMovedOverToOursOrMovedAsideAndNeverLeftFailing) {
  TempDir dir;
  const std::string path = dir.File("prefs.db");
  testsupport::SeedSave(path, GetParam().sql);

  // The first run meets the foreign table, and the other three must find a save that needs no
  // further moving.
  for (int run = 0; run < 4; ++run) {
    auto store = PrefsStore::Open(path);
    ASSERT_TRUE(store->persistent()) << "run " << run;
    // Only the first run can still see the seeded 5000, because each run ends by overwriting
    // money_count.
    if (run == 0 && !GetParam().moved_aside) {
      EXPECT_EQ(store->GetInt("money_count"), 5000) << "the last written value of a key wins";
      EXPECT_EQ(store->GetString("player_name"), "Robin");
    }
    // What a run writes at start-up, then a purchase.
    store->SetInt("helmet_0", 1);
    // The amount differs per run, 4000, 3999, 3998 and then 3997, so the final check tells whether
    // the last run's write landed.
    store->SetInts({{"money_count", 4000 - run}, {"helmet_5", 1}});
  }

  auto store = PrefsStore::Open(path);
  EXPECT_EQ(store->GetInt("money_count"), 3997) << "every write must land";
  EXPECT_EQ(store->GetInt("helmet_5"), 1);
  EXPECT_EQ(store->GetString("player_name"), GetParam().moved_aside ? "" : "Robin");
  // Destroys the store before ShapeOf looks at the file through a connection of its own.
  store.reset();
  const TableShape shape = ShapeOf(path);
  EXPECT_TRUE(shape.ours);
  // Four runs write the same three keys. If those writes were appended instead of replaced, they
  // would leave twelve rows for three keys.
  EXPECT_EQ(shape.rows, shape.keys) << "rows must not pile up";
  EXPECT_EQ(testsupport::MovedAsideSaves(dir.path()).size(), GetParam().moved_aside ? 1u : 0u);
}

// The first layout has a required owner column that an insert of only key, int_value and str_value
// would violate. In the second, the last rows win: 100, 2000, 5000 gives 5000 and Will, Robin
// gives Robin, while a NULL key and a key without a value must not stop the move. The last two
// offer nothing to carry over: one lacks the expected columns, the other is an empty view.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ForeignLayout,
    ::testing::Values(
        Layout{"ExtraNotNullColumn", R"(
            CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, str_value TEXT,
                               owner TEXT NOT NULL);
            INSERT INTO prefs VALUES ('money_count', 5000, NULL, 'tool'), ('player_name', NULL, 'Robin', 'tool');)",
               false},
        Layout{"NoPrimaryKeyWithRowsPiledUp", R"(
            CREATE TABLE prefs(key TEXT, int_value INTEGER, str_value TEXT);
            INSERT INTO prefs VALUES ('money_count', 100, NULL), ('player_name', NULL, 'Will'),
                                     ('money_count', 2000, NULL), ('player_name', NULL, 'Robin'),
                                     ('money_count', 5000, NULL), (NULL, 3, NULL), ('empty', NULL, NULL);)",
               false},
        Layout{"NotStrictWithoutRowids", R"(
            CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, str_value TEXT) WITHOUT ROWID;
            INSERT INTO prefs VALUES ('money_count', 5000, NULL), ('player_name', NULL, 'Robin');)",
               false},
        Layout{"OtherColumns", R"(
            CREATE TABLE prefs(name TEXT PRIMARY KEY, value);
            INSERT INTO prefs VALUES ('money_count', 5000), ('player_name', 'Robin');)",
               true},
        Layout{"AViewOfThatName", R"(
            CREATE TABLE stored(key TEXT, int_value INTEGER, str_value TEXT);
            CREATE VIEW prefs AS SELECT key, int_value, str_value FROM stored;)",
               true}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
