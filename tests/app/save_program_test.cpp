// The program and its save: one game per data folder, a save it cannot write, and a report of
// whatever bytes the save and the paths hold.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/save_lock.hpp"
#include "engine/ui/save_notice_view.hpp"
#include "support/moved_aside.hpp"
#include "support/plain_user.hpp"
#include "support/run_program.hpp"
#include "support/seed_save.hpp"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::RunProgram;

// Each row fills exactly one of the two value columns: the CHECK rejects a row with both NULL or
// both set, so the seeds below name the key and a single value column. The trailing semicolon
// matters, as SeedTable appends its INSERT straight after this text.
constexpr const char* kSaveTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, str_value TEXT, "
    "CHECK ((int_value IS NULL) <> (str_value IS NULL))) STRICT;";

// A save in our table layout with the given rows.
void SeedTable(const fs::path& file, const std::string& rows) { testsupport::SeedSave(file, kSaveTable + rows); }

// Whether some process holds the save lock of `folder`.
bool LockHeld(const fs::path& folder) {
  // Opened without O_CREAT, so a folder with no lock file yet answers false and stays untouched.
  // That lets a caller poll before the program has got as far as creating the file.
  const int fd = open((folder / engine::SaveLock::kFileName).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // LOCK_NB makes flock return at once instead of waiting for the holder. A flock belongs to the
  // open file description, so this fresh open conflicts with a lock taken through another one.
  // Closing the descriptor drops the lock if the probe itself got it.
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);
  return held;
}

// Gives each test its own folder, named by process id and test name, so that test processes
// running side by side do not share a save.
class SaveProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("fm-save-program-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // Write permission has to come back before the removal, since an ordinary user cannot delete
    // entries from a read-only folder. The error code absorbs the case where a test made no folder
    // called "data".
    fs::permissions(dir_ / "data", fs::perms::owner_all, ec);
    fs::remove_all(dir_);
  }
  json ReadReport(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
  }
  fs::path dir_;
};

TEST_F(SaveProgram, ASecondCopyOnTheSameDataFolderExitsWithStatusTwoAndAKilledOneLetsTheNextIn) {
  const fs::path data = dir_ / "data";
  SeedTable(data / "prefs.db", "INSERT INTO prefs(key, int_value) VALUES ('money_count', 1000);");
  // The huge frame count keeps this copy running, and so holding the lock, until the test kills
  // it.
  const pid_t first = testsupport::SpawnProgram(
      {FLETCHMOOR_BINARY, "--headless", "--scene", "level0", "--frames", "100000000", "--data-dir", data.string()}, {},
      (dir_ / "first.log").string());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Waits for the lock itself and not for a fixed time: the second copy must start only once the
  // first one owns the save.
  while (!LockHeld(data) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(LockHeld(data)) << "the first copy never took the save";

  const auto second = RunProgram({"--headless", "--scene", "level0", "--frames", "5", "--data-dir", data.string(),
                                  "--report", (dir_ / "r.json").string()});
  EXPECT_EQ(second.status, 2) << second.output;
  EXPECT_NE(second.output.find("another copy of the game is using the save in " + data.string()), std::string::npos)
      << second.output;
  EXPECT_FALSE(fs::exists(dir_ / "r.json")) << "the second copy stops before it runs";

  // SIGKILL cannot be caught, so the program gets no chance to tidy up; the kernel releases the
  // flock as the process's descriptors close. waitpid makes sure that has happened before the next
  // copy starts.
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  const auto next = RunProgram({"--headless", "--scene", "level0", "--frames", "5", "--data-dir", data.string(),
                                "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(next.status, 0) << next.output;
  EXPECT_EQ(ReadReport(dir_ / "r.json")["prefs"]["money_count"], 1000);
  EXPECT_TRUE(testsupport::MovedAsideSaves(data).empty());
}

TEST_F(SaveProgram, TheReportIsValidJsonWhateverBytesTheSaveAndThePathsHold) {
  const fs::path data = dir_ / "data-\xff\xfe";
  // CAST turns raw bytes into TEXT without checking that they are valid UTF-8, which also
  // satisfies the STRICT column types. The bad bytes sit in the middle of a value, at the end of
  // one (a lead byte with nothing after it) and in a key.
  SeedTable(data / "prefs.db",
           "INSERT INTO prefs(key, str_value) VALUES ('player_name', CAST(x'52ff6f62' AS TEXT)), "
           "('DateCheckValue', CAST(x'31c3' AS TEXT)), (CAST(x'6bff' AS TEXT), 'x');");
  const auto r = RunProgram({"--headless", "--scene", "level0", "--frames", "5", "--data-dir", data.string(),
                             "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;

  json report = ReadReport(dir_ / "r.json");
  const std::string replaced = "\xEF\xBF\xBD";  // U+FFFD
  EXPECT_EQ(report["prefs"]["player_name"], "R" + replaced + "ob");
  EXPECT_EQ(report["prefs"]["DateCheckValue"], "1" + replaced);
  EXPECT_EQ(report["prefs"]["k" + replaced], "x");
  // The folder name ends in two invalid bytes, and each becomes its own replacement character,
  // hence two in a row.
  EXPECT_NE(report["prefs_path"].get<std::string>().find("data-" + replaced + replaced), std::string::npos);
  EXPECT_EQ(report["scene"], "level0") << "the rest of the report is all there";
}

TEST_F(SaveProgram, ASaveInAReadOnlyFolderIsPlayedFromWithANoticeAndLeftAsItWas) {
  const fs::path data = dir_ / "data";
  SeedTable(data / "prefs.db",
           "INSERT INTO prefs(key, int_value) VALUES ('money_count', 5000), ('tutorial_is_completed', 1), "
           "('helmet_5', 1), ('gdpr', 1);");
  const fs::path out = dir_ / "out";
  fs::create_directories(out);
  // These two folders are opened to all users because the program may run as a different user from
  // the test, and it must still pass through the parent and write its report to "out".
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(out, fs::perms::all);
  // Read and execute without write: the save can be found and read, but no file can be created
  // beside it.
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Root ignores permission bits, so the command starts with the plain-user prefix instead of
  // going through RunProgram; otherwise the folder would not be read-only for the program.
  std::vector<std::string> command = testsupport::PlainUserPrefix();
  for (const std::string& arg : {std::string(FLETCHMOOR_BINARY), std::string("--headless"), std::string("--scene"),
                                 std::string("level0"), std::string("--frames"), std::string("10"),
                                 std::string("--data-dir"), data.string(), std::string("--report"),
                                 (out / "r.json").string()}) {
    command.push_back(arg);
  }
  const auto r = testsupport::RunCommand(command);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("progress will not be saved"), std::string::npos) << r.output;

  json report = ReadReport(out / "r.json");
  EXPECT_EQ(report["prefs"]["money_count"], 5000) << "the game plays from what the save holds";
  EXPECT_EQ(report["prefs"]["helmet_5"], 1);
  bool notice = false;
  for (const json& text : report["ui"]["texts"]) {
    notice = notice || (text["name"] == engine::SaveNoticeView::kText && text["text"] == engine::SaveNoticeView::kMessage);
  }
  EXPECT_TRUE(notice) << report["ui"]["texts"].dump();
  // With the folder writable again, the same save must load with its money intact and without the
  // notice, which shows that the first run left it usable.
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_TRUE(testsupport::MovedAsideSaves(data).empty());
  const auto again = RunProgram({"--headless", "--scene", "level0", "--frames", "10", "--data-dir", data.string(),
                                 "--report", (out / "r.json").string()});
  ASSERT_EQ(again.status, 0) << again.output;
  json next = ReadReport(out / "r.json");
  EXPECT_EQ(next["prefs"]["money_count"], 5000);
  for (const json& text : next["ui"]["texts"]) EXPECT_NE(text["name"], engine::SaveNoticeView::kText);
}

}  // namespace
