// The real program killed with SIGKILL at random moments of battles and menu purchases, and
// started again on the same save, cycle after cycle. Whatever the moment: the save opens, no
// value it held before the kill is lost, lifetime totals never go down, and no run credits more
// coins than it could have earned. scripts/crash_restart.sh runs 1000 cycles
// (FLETCHMOOR_CRASH_CYCLES, FLETCHMOOR_CRASH_BINARY for the Release program).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/crash_scenarios.hpp"
#include "engine/storage/temp_dir.hpp"
#include "support/moved_aside.hpp"
#include "support/run_program.hpp"

namespace crash {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// Lifetime figures that may only grow. (total_accuracy is a ratio and may fall.)
const char* const kNeverDown[] = {
    "total_headshots_count", "total_headshots_combo", "total_apples_count",
    "total_arrows_count",    "total_number_of_hits",  "total_kills",
    "total_deaths",          "total_money_earned",    "best_score"};

// The save as another process sees it: every committed integer key. Empty before the game made it.
struct SaveRead {
  Save save;
  std::string integrity = "ok";
};

SaveRead ReadSave(const fs::path& file) {
  SaveRead read;
  if (!fs::exists(file)) return read;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    read.integrity = "cannot open: " + std::string(sqlite3_errmsg(db));
    sqlite3_close(db);
    return read;
  }
  sqlite3_busy_timeout(db, 2000);
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW) {
    read.integrity = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  }
  sqlite3_finalize(check);
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, int_value FROM prefs WHERE int_value IS NOT NULL", -1,
                         &rows, nullptr) == SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      read.save[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
          sqlite3_column_int64(rows, 1);
    }
  }  // no table yet: the game was killed before it made one
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return read;
}

std::int64_t Value(const Save& save, const std::string& key) {
  const auto it = save.find(key);
  return it == save.end() ? 0 : it->second;
}

struct Outcome {
  bool killed = false;
  int status = -1;
  double seconds = 0;
  Save acknowledged;  // read just before the kill: what the game had committed by then
};

class Driver {
 public:
  Driver(std::string binary, fs::path dir) : binary_(std::move(binary)), dir_(std::move(dir)) {}

  // Runs the scenario on a save folder, killing it after `kill_after` seconds unless it ended
  // before.
  Outcome Play(const Scenario& s, double kill_after, const fs::path& data) {
    std::string script = s.script_file.empty() ? (dir_ / "script.json").string()
                                               : std::string(FLETCHMOOR_SOURCE_DIR) +
                                                     "/tests/app/scripts/" + s.script_file;
    if (s.script_file.empty()) std::ofstream(script) << s.script;
    const std::vector<std::string> args = {
        binary_,  "--headless", "--scene",    s.scene,       "--frames", std::to_string(s.frames),
        "--seed", "1",          "--data-dir", data.string(), "--input",  script};
    Outcome run;
    const auto started = Clock::now();
    const pid_t child = testsupport::SpawnProgram(args, {}, (dir_ / "last-run.log").string());
    const auto deadline = started + std::chrono::duration<double>(kill_after);
    int raw = 0;
    while (waitpid(child, &raw, WNOHANG) == 0) {
      if (Clock::now() >= deadline) {
        run.acknowledged = ReadSave(data / "prefs.db").save;
        kill(child, SIGKILL);
        waitpid(child, &raw, 0);
        run.killed = WIFSIGNALED(raw);
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    return run;
  }

  fs::path Data() const { return dir_ / "data"; }
  // How long a whole run of the scenario takes from this save, measured on a copy of it.
  double Duration(const Scenario& s) {
    const fs::path copy = dir_ / "timing";
    fs::remove_all(copy);
    if (fs::exists(Data())) fs::copy(Data(), copy, fs::copy_options::recursive);
    const double seconds = Play(s, 1e9, copy).seconds;
    fs::remove_all(copy);
    return seconds;
  }
  fs::path SaveFile() const { return Data() / "prefs.db"; }
  std::string LastOutput() const {
    std::ifstream in(dir_ / "last-run.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string binary_;
  fs::path dir_;
};

TEST(CrashRestart, KilledAtRandomMomentsTheGameNeverLosesOrDoublesCoinsAndTotals) {
  const long cycles = FromEnvironment("FLETCHMOOR_CRASH_CYCLES", 16);
  const char* binary = std::getenv("FLETCHMOOR_CRASH_BINARY");
  engine::fixtures::TempDir dir;
  Driver driver(binary && *binary ? binary : FLETCHMOOR_BINARY, dir.path());
  std::mt19937 random(static_cast<std::uint32_t>(FromEnvironment("FLETCHMOOR_CRASH_SEED", 1)));
  const std::vector<Scenario> scenarios = Scenarios();
  std::map<std::string, double> duration;  // of a whole run, measured once
  long kills = 0, completed = 0;
  std::map<std::string, int> played;

  Save before = ReadSave(driver.SaveFile()).save;
  for (long cycle = 0; cycle < cycles; ++cycle) {
    std::vector<const Scenario*> open;
    for (const Scenario& s : scenarios) {
      if (!s.applies || s.applies(before)) open.push_back(&s);
    }
    ASSERT_FALSE(open.empty());
    const Scenario& s = *open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(random)];
    SCOPED_TRACE("cycle " + std::to_string(cycle) + ": " + s.name);
    ++played[s.name];
    if (!duration.contains(s.name)) duration[s.name] = driver.Duration(s);
    // Killed anywhere in it, or one time in four let run to its end.
    const bool whole = std::uniform_int_distribution<int>(0, 3)(random) == 0;
    const double kill_after =
        whole ? 1e9 : std::uniform_real_distribution<double>(0, duration[s.name])(random);
    const Outcome run = driver.Play(s, kill_after, driver.Data());
    if (!run.killed) {
      ASSERT_EQ(run.status, 0) << driver.LastOutput();
    }
    (run.killed ? kills : completed)++;

    const SaveRead read = ReadSave(driver.SaveFile());
    ASSERT_EQ(read.integrity, "ok");
    ASSERT_THAT(testsupport::MovedAsideSaves(driver.Data()), ::testing::IsEmpty())
        << "the game found its save damaged and moved it aside";
    const Save& after = read.save;
    for (const auto& [key, value] : run.acknowledged) {
      ASSERT_TRUE(after.contains(key)) << "acknowledged key lost: " << key;
    }
    for (const char* key : kNeverDown) {
      ASSERT_GE(Value(after, key), Value(before, key)) << key << " went down";
      ASSERT_GE(Value(after, key), Value(run.acknowledged, key)) << key << " lost after the kill";
    }
    for (int app = 0; app < 4; ++app)
      ASSERT_GE(Value(after, kSisterApps[app].key), Value(before, kSisterApps[app].key));
    const std::int64_t credited = Value(after, "money_count") - Value(before, "money_count");
    if (run.killed) {
      // A run that only earns can only have added coins after the last look; one that spends
      // may have paid since, and its item key is checked with the coins below.
      if (s.least_coins >= 0) {
        ASSERT_GE(Value(after, "money_count"), Value(run.acknowledged, "money_count"))
            << "acknowledged coins lost";
      }
      if (s.paid_with) {
        ASSERT_GE(Value(after, s.paid_with), Value(run.acknowledged, s.paid_with))
            << s.paid_with << " lost";
      }
      ASSERT_GE(credited, std::min<std::int64_t>(0, s.least_coins));
    } else {
      ASSERT_GE(credited, s.least_coins) << driver.LastOutput();
    }
    ASSERT_LE(credited, s.most_coins) << "more coins than one run can credit";
    if (s.paid_with) {
      const bool paid = Value(after, s.paid_with) != Value(before, s.paid_with);
      ASSERT_EQ(credited, paid ? s.least_coins : 0) << s.paid_with << " and its coins parted";
      if (!run.killed) {
        ASSERT_TRUE(paid) << "a whole run did not pay: " << driver.LastOutput();
      }
    }
    before = after;
  }
  std::cout << "crash-restart: " << cycles << " cycles, " << kills << " killed, " << completed
            << " whole, final balance " << Value(before, "money_count") << ", losses 0\n";
  for (const auto& [name, runs] : played) std::cout << "  " << name << ": " << runs << " runs\n";
  EXPECT_GT(kills, 0);
  EXPECT_GT(completed, 0);
}

}  // namespace
}  // namespace crash
