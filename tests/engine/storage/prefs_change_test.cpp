// Changes made against the value stored at commit: clamped to the 32 bits the save holds however
// large the amount, refused whole below a floor, and never undoing another copy's write.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"
#include "engine/storage/temp_dir.hpp"

namespace engine {
namespace {
using Kind = IntChange::Kind;
using Outcome = PrefsStore::ChangeOutcome;

// The plain write handed in beside a change; whether bow_3 exists afterwards tells if both landed
// together.
const std::vector<PrefsStore::IntWrite> kBought{{"bow_3", 1}};
// Held in 64 bits so that kMax32 + 10 and kMax32 * 4 in the cases below do not overflow while
// being computed.
constexpr int64_t kMax32 = INT32_MAX, kMin32 = INT32_MIN;

// A raw row, as a tool or an older copy may have left it.
void Seed(const std::string& path, const std::string& values) {
  // The insert goes through a connection of its own and needs the prefs table, so a store must
  // have opened the file first; the fixture's store_ has done so.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  const std::string sql = "INSERT INTO prefs(key, int_value, str_value) VALUES " + values;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

class PrefsChangeTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }

  fixtures::TempDir dir_;
  std::string path_ = dir_.File("prefs.db");
  // Members are built in declared order and destroyed in reverse: the path needs dir_, the store
  // needs the path, and the store is closed before dir_ goes.
  std::unique_ptr<PrefsStore> store_ = PrefsStore::Open(path_);
  std::vector<int32_t> results_;
};

struct ChangeCase {
  const char* name;
  // Holds int_value and str_value as SQL text: "450, NULL" becomes the row ('k', 450, NULL).
  const char* seeded;  // the row of "k", or nullptr for none
  int64_t amount;
  Kind kind;
  // The lowest result allowed: with 0, taking 450 from 450 gives 0 and is saved, while 449 would
  // give -1, so it is refused and 449 stays.
  int64_t refuse_below;
  Outcome outcome;
  int32_t stored;  // under "k" afterwards
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class PrefsChangeTable : public PrefsChangeTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PrefsChangeTable, IsWorkedAgainstTheStoredValueAndClampedTo32Bits) {
  const ChangeCase& c = GetParam();
  // The row is written after the store was opened, so the change has to work from what the file
  // holds now.
  if (c.seeded) Seed(path_, std::string("('k', ") + c.seeded + ")");
  const IntChange change{"k", c.amount, c.kind, c.refuse_below};
  EXPECT_EQ(store_->Change({&change, 1}, {}, results_), c.outcome);
  // The default of -7 is no case's expected value, so a missing row cannot pass for a stored 0.
  EXPECT_EQ(store_->GetInt("k", -7), c.stored);
  // A saved change reports its one resulting value; a refused one leaves the results empty.
  const std::vector<int32_t> expected = c.outcome == Outcome::kSaved ? std::vector<int32_t>{c.stored} : std::vector<int32_t>{};
  EXPECT_EQ(results_, expected);
}

// No 64-bit result lies below this, so a change with this floor is never refused.
constexpr int64_t kNoFloor = INT64_MIN;
// Clamping after a plain 64-bit sum would not do: 2147483647 + INT64_MAX overflows before it could
// be clamped. Stored values that are no 32-bit integer count as 0, so 5000000000 plus 3 is saved
// as 3.
INSTANTIATE_TEST_SUITE_P(
    Edges, PrefsChangeTable,
    ::testing::Values(
        ChangeCase{"AMissingKeyCountsAsZero", nullptr, 100, Kind::kAdd, kNoFloor, Outcome::kSaved, 100},
        ChangeCase{"FreeCoinsAtTheTopStayAtTheTop", "2147483600, NULL", 100, Kind::kAdd, kNoFloor, Outcome::kSaved,
                   INT32_MAX},
        ChangeCase{"TheLargestAmountStopsAtTheTop", "2147483647, NULL", INT64_MAX, Kind::kAdd, kNoFloor,
                   Outcome::kSaved, INT32_MAX},
        ChangeCase{"TheSmallestAmountStopsAtTheBottom", "-2147483648, NULL", INT64_MIN, Kind::kAdd, kNoFloor,
                   Outcome::kSaved, INT32_MIN},
        ChangeCase{"AnAmountBeyond32BitsStillLands", "5, NULL", kMax32 + 10, Kind::kAdd, kNoFloor, Outcome::kSaved,
                   INT32_MAX},
        ChangeCase{"TakingTheWholeBalanceLeavesZero", "450, NULL", -450, Kind::kAdd, 0, Outcome::kSaved, 0},
        ChangeCase{"APriceOneAboveTheBalanceIsRefused", "449, NULL", -450, Kind::kAdd, 0, Outcome::kRefused, 449},
        ChangeCase{"TheSmallestAmountIsRefusedByAFloor", "2147483647, NULL", INT64_MIN, Kind::kAdd, 0,
                   Outcome::kRefused, INT32_MAX},
        ChangeCase{"ANegativeBalanceIsRaisedToZero", "-30, NULL", 0, Kind::kRaiseTo, kNoFloor, Outcome::kSaved, 0},
        ChangeCase{"RaisingKeepsALargerValue", "7, NULL", 0, Kind::kRaiseTo, kNoFloor, Outcome::kSaved, 7},
        ChangeCase{"RaisingBeyond32BitsStopsAtTheTop", "7, NULL", kMax32 * 4, Kind::kRaiseTo, kNoFloor,
                   Outcome::kSaved, INT32_MAX},
        ChangeCase{"RaisingBelow32BitsKeepsTheValue", "-2147483648, NULL", kMin32 * 4, Kind::kRaiseTo, kNoFloor,
                   Outcome::kSaved, INT32_MIN},
        ChangeCase{"AValueBeyond32BitsCountsAsZero", "5000000000, NULL", 3, Kind::kAdd, kNoFloor, Outcome::kSaved, 3},
        ChangeCase{"AStringCountsAsZero", "NULL, 'lots'", 3, Kind::kAdd, kNoFloor, Outcome::kSaved, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsChangeTest, APurchaseByAnotherCopyMeanwhileIsKept) {
  store_->SetInt("money_count", 1000);
  auto other = PrefsStore::Open(path_);
  // Read before the other copy buys, so it is out of date by the time the battle's change is made.
  const int32_t seen_by_battle = store_->GetInt("money_count");
  const IntChange purchase{"money_count", -450, Kind::kAdd, 0};
  ASSERT_EQ(other->Change({&purchase, 1}, kBought, results_), Outcome::kSaved);
  const IntChange battle{"money_count", 5};
  // Works from the stored 550, not the 1000 seen earlier: 550 + 5 = 555, where writing 1000 + 5
  // would undo the purchase. The results hold only this call's value, the 550 of the earlier call
  // being replaced.
  ASSERT_EQ(store_->Change({&battle, 1}, {}, results_), Outcome::kSaved);
  EXPECT_EQ(seen_by_battle, 1000);
  EXPECT_EQ(results_, std::vector<int32_t>{555});
  EXPECT_EQ(other->GetInt("money_count"), 555);
  EXPECT_EQ(other->GetInt("bow_3"), 1);
}

TEST_F(PrefsChangeTest, ARefusedChangeWritesNothingOfItsTransaction) {
  store_->SetInts({{"money_count", 100}, {"total_kills", 4}});
  // The first change would pass alone (4 + 1 = 5) and comes before the refused one (100 - 300 =
  // -200, below 0), so it must be dropped along with it, as must the bow_3 write.
  const std::vector<IntChange> changes{{"total_kills", 1}, {"money_count", -300, Kind::kAdd, 0}};
  EXPECT_EQ(store_->Change(changes, kBought, results_), Outcome::kRefused);
  EXPECT_EQ(store_->GetInt("total_kills"), 4);
  EXPECT_EQ(store_->GetInt("money_count"), 100);
  EXPECT_FALSE(store_->HasKey("bow_3"));
}

// The save plays on in memory once its file cannot be written: the change lands there, is not
// reported as saved, and the file keeps what it had.
TEST_F(PrefsChangeTest, AChangeTheFileCannotTakeIsKeptOnlyInMemory) {
  store_->SetInt("money_count", 100);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
  // Holding the exclusive lock from a second connection keeps the store from writing to the file;
  // the 100 was saved before it was taken.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const IntChange change{"money_count", 5};
  EXPECT_EQ(store_->Change({&change, 1}, kBought, results_), Outcome::kKeptInMemory);
  EXPECT_EQ(results_, std::vector<int32_t>{105});
  // The lock has to go before the file is opened afresh below, or that copy could not read it.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(store_->GetInt("money_count"), 105);
  auto file = PrefsStore::Open(path_);
  EXPECT_EQ(file->GetInt("money_count"), 100);
  EXPECT_FALSE(file->HasKey("bow_3"));
}

}  // namespace
}  // namespace engine
