#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"
#include "engine/storage/temp_dir.hpp"

namespace engine {
namespace {

constexpr int32_t kMaxWrites = 100000;
constexpr int kAcksBeforeKill = 40;
constexpr int kAckTimeoutMs = 20000;

std::string KeyFor(int32_t i) {
  return "arrows_" + std::to_string(i);
}
int32_t ValueFor(int32_t i) {
  return i * 3 + 1;
}

// Runs in the forked child: only the store, the pipe and _exit, nothing of the test framework.
[[noreturn]] void WriteAndAcknowledge(const std::string& path, int ack_fd) {
  Log::SetQuiet(true);
  auto store = PrefsStore::Open(path);
  for (int32_t i = 0; i < kMaxWrites; ++i) {
    store->SetInt(KeyFor(i), ValueFor(i));
    if (write(ack_fd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
  }
  _exit(0);
}

// Reads one acknowledgement; false on end of pipe or when the child stalls.
bool ReadAck(int fd, int32_t* index, int timeout_ms) {
  pollfd ready{fd, POLLIN, 0};
  if (poll(&ready, 1, timeout_ms) <= 0) return false;
  return read(fd, index, sizeof *index) == static_cast<ssize_t>(sizeof *index);
}

TEST(PrefsDurability, EveryAcknowledgedWriteSurvivesAKilledProcess) {
  fixtures::TempDir dir;
  const std::string path = dir.File("prefs.db");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    WriteAndAcknowledge(path, fds[1]);
  }
  close(fds[1]);

  std::vector<int32_t> acknowledged;
  int32_t index = 0;
  while (acknowledged.size() < kAcksBeforeKill && ReadAck(fds[0], &index, kAckTimeoutMs)) {
    acknowledged.push_back(index);
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Acknowledgements already in the pipe were sent after SetInt returned, so they count too.
  while (ReadAck(fds[0], &index, 0)) acknowledged.push_back(index);
  close(fds[0]);

  ASSERT_GE(acknowledged.size(), static_cast<size_t>(kAcksBeforeKill));
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child must die mid-way, not finish";
  Log::SetQuiet(true);
  auto store = PrefsStore::Open(path);
  Log::SetQuiet(false);
  EXPECT_TRUE(store->persistent());
  for (int32_t i : acknowledged) EXPECT_EQ(store->GetInt(KeyFor(i), -1), ValueFor(i)) << KeyFor(i);
}

}  // namespace
}  // namespace engine
