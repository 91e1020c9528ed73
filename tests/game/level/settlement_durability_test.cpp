// A battle's settlement under a killed process: the credit of the coins, the fold into the
// lifetime totals and the doubling each land whole or not at all, so a restart finds the save
// either before a step or after it, never between.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/storage/prefs_store.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/GameInventoryPanel.hpp"

namespace game {
namespace {
constexpr int kCoinsPerBattle = 7;
constexpr int kKillsPerBattle = 2;
constexpr int kBattles = 2000;
constexpr int kAcksBeforeKill = 25;
constexpr int kAckTimeoutMs = 20000;

// money_count, total_money_earned, total_deaths, total_kills.
using SaveState = std::array<int32_t, 4>;

SaveState Read(engine::PrefsStore& store) {
  return {store.GetInt("money_count"), store.GetInt("total_money_earned"), store.GetInt("total_deaths"),
          store.GetInt("total_kills")};
}

// Every state the save passes through, step by step, as the child plays its battles.
std::vector<SaveState> States(int battles) {
  std::vector<SaveState> states{{0, 0, 0, 0}};
  SaveState s{0, 0, 0, 0};
  for (int b = 0; b < battles; ++b) {
    s[0] += kCoinsPerBattle;  // the game over credits the coins
    states.push_back(s);
    s[1] += kCoinsPerBattle;  // the end-of-battle canvas folds the battle in
    s[2] += 1;
    s[3] += kKillsPerBattle;
    states.push_back(s);
    s[0] += kCoinsPerBattle;  // the double-coins video
    s[1] += kCoinsPerBattle;
    states.push_back(s);
  }
  return states;
}

[[noreturn]] void PlayBattles(const std::string& path, int ack_fd) {
  engine::Log::SetQuiet(true);
  auto store = engine::PrefsStore::Open(path);
  engine::PlayerPrefs::Install(store.get());
  {
    engine::World world;
    auto& panel = world.CreateObject("GameInventoryPanel").AddComponent<GameInventoryPanel>();
    for (int32_t b = 0; b < kBattles; ++b) {
      panel.LoadInventory();
      Player_statistics::ResetStatistics();
      panel.AddCoins(kCoinsPerBattle);
      Player_statistics::kills_count = kKillsPerBattle;
      panel.SaveInventory();
      Player_statistics::SetTotalValues(panel.EarnedCoins(), 0);
      panel.DoubleCoins();
      if (write(ack_fd, &b, sizeof b) != static_cast<ssize_t>(sizeof b)) _exit(2);
    }
  }
  _exit(0);
}

bool ReadAck(int fd, int32_t* battle, int timeout_ms) {
  pollfd ready{fd, POLLIN, 0};
  if (poll(&ready, 1, timeout_ms) <= 0) return false;
  return read(fd, battle, sizeof *battle) == static_cast<ssize_t>(sizeof *battle);
}

TEST(SettlementDurability, AKilledProcessLeavesTheSaveBeforeOrAfterEachStep) {
  std::string pattern = (std::filesystem::temp_directory_path() / "fm-settle-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(pattern.data());
  const std::string path = (dir / "prefs.db").string();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    PlayBattles(path, fds[1]);
  }
  close(fds[1]);
  int acknowledged = 0;
  int32_t battle = 0;
  while (acknowledged < kAcksBeforeKill && ReadAck(fds[0], &battle, kAckTimeoutMs)) ++acknowledged;
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  while (ReadAck(fds[0], &battle, 0)) ++acknowledged;
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child must die mid-way, not finish";

  engine::Log::SetQuiet(true);
  auto store = engine::PrefsStore::Open(path);
  engine::Log::SetQuiet(false);
  const SaveState found = Read(*store);
  const std::vector<SaveState> states = States(kBattles);
  // Each finished battle passed three steps; the save holds one of the states from there on.
  bool matches = false;
  for (size_t i = static_cast<size_t>(acknowledged) * 3; i < states.size() && !matches; ++i) matches = states[i] == found;
  EXPECT_TRUE(matches) << "money " << found[0] << ", earned " << found[1] << ", deaths " << found[2] << ", kills "
                       << found[3] << " after " << acknowledged << " acknowledged battles";
  store.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
