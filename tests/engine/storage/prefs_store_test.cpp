/*
 * Checks the everyday contract of PrefsStore on a real file: typed reads and writes, defaults,
 * deletion, exact keys and writes of several values as one. The fixture opens a store on a fresh
 * folder for each test, and Reopen swaps it for a new one on the same path, so that what is read
 * afterwards comes from the file. The last test blocks the file with a second SQLite connection to
 * see a group of writes fail as a whole.
 */
#include "engine/storage/prefs_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/temp_dir.hpp"

namespace engine {
namespace {

class PrefsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }

  void Reopen() {
    // The old store must go first. With the assignment alone, the new store would be opened while
    // the old one still held the file.
    store_.reset();
    store_ = PrefsStore::Open(path_);
  }

  // The order of these three members matters: each initializer uses the one before it, and
  // destruction in reverse closes the store before the folder object goes.
  fixtures::TempDir dir_;
  std::string path_ = dir_.File("prefs.db");
  std::unique_ptr<PrefsStore> store_ = PrefsStore::Open(path_);
};

TEST_F(PrefsStoreTest, ValuesSurviveReopening) {
  ASSERT_TRUE(store_->persistent());
  store_->SetInt("money_count", 1250);
  store_->SetString("DateCheckValue", "638400000000000000");
  store_->SetInt("money_count", 1300);  // the latest write wins
  Reopen();

  EXPECT_EQ(store_->path(), path_);
  EXPECT_TRUE(store_->HasKey("money_count"));
  EXPECT_EQ(store_->GetInt("money_count"), 1300);
  EXPECT_EQ(store_->GetString("DateCheckValue"), "638400000000000000");
}

TEST_F(PrefsStoreTest, TheFileRunsWithAWriteAheadLogAndFullSyncs) {
  EXPECT_EQ(store_->JournalMode(), "wal");
  // Level 2 is FULL in SQLite. The journal mode is stored in the file, but this level belongs to
  // the connection, hence the second check after Reopen.
  EXPECT_EQ(store_->SynchronousLevel(), 2);
  Reopen();
  EXPECT_EQ(store_->JournalMode(), "wal");
  EXPECT_EQ(store_->SynchronousLevel(), 2) << "set again on every connection";
}

TEST_F(PrefsStoreTest, MissingKeysGiveTheDefault) {
  EXPECT_FALSE(store_->HasKey("sound"));
  EXPECT_EQ(store_->GetInt("sound"), 0);
  EXPECT_EQ(store_->GetInt("sound", 1), 1);
  EXPECT_EQ(store_->GetString("name"), "");
  EXPECT_EQ(store_->GetString("name", "Archer"), "Archer");
  EXPECT_FALSE(store_->HasKey("sound")) << "reading must not create the key";
}

TEST_F(PrefsStoreTest, AKeyHoldsOneKindAndTheOtherGetterGivesTheDefault) {
  store_->SetString("level", "12");
  EXPECT_EQ(store_->GetInt("level", -1), -1) << "a string is never read as a number";
  // Writing the other kind replaces the value, so the old string must not remain readable beside
  // the number.
  store_->SetInt("level", 12);
  EXPECT_EQ(store_->GetString("level", "none"), "none");
  EXPECT_EQ(store_->GetInt("level"), 12);
  store_->SetString("level", "twelve");
  Reopen();
  EXPECT_EQ(store_->GetInt("level", -1), -1);
  EXPECT_EQ(store_->GetString("level"), "twelve");
}

TEST_F(PrefsStoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEverything) {
  store_->SetInt("a", 1);
  store_->SetString("b", "two");
  store_->SetInt("c", 3);
  store_->DeleteKey("a");
  // Deleting a key that does not exist must neither fail nor disturb the others.
  store_->DeleteKey("never-set");
  Reopen();
  EXPECT_FALSE(store_->HasKey("a"));
  // The default 7 differs from the deleted 1, so a leftover value would show.
  EXPECT_EQ(store_->GetInt("a", 7), 7);
  EXPECT_EQ(store_->GetString("b"), "two");
  EXPECT_EQ(store_->GetInt("c"), 3);

  store_->DeleteAll();
  Reopen();
  EXPECT_FALSE(store_->HasKey("b"));
  EXPECT_FALSE(store_->HasKey("c"));
  store_->SetInt("c", 4);  // still usable after clearing
  EXPECT_EQ(store_->GetInt("c"), 4);
}

TEST_F(PrefsStoreTest, IntegersKeepAllThirtyTwoBits) {
  const std::vector<int32_t> values = {
      std::numeric_limits<int32_t>::min(),     std::numeric_limits<int32_t>::min() + 1, -1, 0, 1,
      std::numeric_limits<int32_t>::max() - 1, std::numeric_limits<int32_t>::max()};
  for (size_t i = 0; i < values.size(); ++i) store_->SetInt("v" + std::to_string(i), values[i]);
  Reopen();
  for (size_t i = 0; i < values.size(); ++i) {
    // The default 42 is not among the values, so a key that was lost cannot pass as stored.
    EXPECT_EQ(store_->GetInt("v" + std::to_string(i), 42), values[i]) << "index " << i;
  }
}

TEST_F(PrefsStoreTest, KeysAndStringsAreStoredLiterally) {
  // The key with a NUL is built with its length of 10, since a plain literal would end at the NUL.
  // The empty string is a valid key as well.
  const std::vector<std::string> keys = {
      "it's",
      "\"quoted\"",
      "a'; DROP TABLE prefs; --",
      "%_*?[]",
      "key with spaces",
      "",
      std::string("nul\0inside", 10),
      "\xc3\xa9t\xc3\xa9 \xe2\x9c\x93",  // UTF-8
      "Weapon_slots_1",
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    // The numbers run from 100 to 108, so a missing key, which reads as 0, or two keys mixed up
    // would be noticed.
    store_->SetInt(keys[i], static_cast<int32_t>(i) + 100);
    // The prefix gives the string a key of its own; under the same key it would replace the number
    // just written.
    store_->SetString("s:" + keys[i], keys[i]);
  }
  Reopen();
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store_->GetInt(keys[i]), static_cast<int32_t>(i) + 100) << "key #" << i;
    EXPECT_EQ(store_->GetString("s:" + keys[i]), keys[i]) << "key #" << i;
  }
  EXPECT_FALSE(store_->HasKey("nul")) << "a key must not be cut at a NUL byte";
  EXPECT_FALSE(store_->HasKey("%")) << "keys match exactly, not as patterns";
  EXPECT_FALSE(store_->HasKey("weapon_slots_1")) << "keys are case-sensitive";
}

TEST_F(PrefsStoreTest, SetIntsWritesEveryValueAndEntriesListsTheWholeSaveInKeyOrder) {
  store_->SetString("DateCheckValue", "x");
  store_->SetInts({{"b_qar", -900}, {"b_qar_k", 942}});
  Reopen();

  const std::vector<PrefsEntry> entries = store_->Entries();
  ASSERT_EQ(entries.size(), 3u);
  // Order goes by bytes: the capital D (0x44) sorts before b (0x62), though it would come after it
  // if case were ignored. b_qar precedes b_qar_k because it is its prefix.
  EXPECT_EQ(entries[0].key, "DateCheckValue");
  EXPECT_EQ(std::get<std::string>(entries[0].value), "x");
  EXPECT_EQ(entries[1].key, "b_qar");
  // Entries hands out integers as int64_t, and std::get throws if the entry holds the other kind.
  EXPECT_EQ(std::get<int64_t>(entries[1].value), -900);
  EXPECT_EQ(entries[2].key, "b_qar_k");
  EXPECT_EQ(std::get<int64_t>(entries[2].value), 942);
}

TEST_F(PrefsStoreTest, SetIntsThatCannotCommitLeavesNoneOfItsValues) {
  store_->SetInts({{"b_qar", 1}, {"b_qar_k", 2}});
  // Another connection holds the write lock past the busy timeout: the pair must not half land.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once without changing anything, so SetInts has to wait
  // in vain.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store_->SetInts({{"b_qar", 10}, {"b_qar_k", 20}});
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The run plays on in memory with the pair; the file holds the old pair whole.
  EXPECT_FALSE(store_->persistent());
  EXPECT_EQ(store_->GetInt("b_qar"), 10);
  EXPECT_EQ(store_->GetInt("b_qar_k"), 20);
  // The first store stays in memory after the failure, so only a new one shows what the file
  // holds.
  auto file = PrefsStore::Open(path_);
  EXPECT_EQ(file->GetInt("b_qar"), 1);
  EXPECT_EQ(file->GetInt("b_qar_k"), 2);
}

}  // namespace
}  // namespace engine
