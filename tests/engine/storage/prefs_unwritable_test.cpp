// A save that cannot be written is read, played on in memory and left as it is, on real files:
// read-only modes bind only a plain user (the tests take on "nobody" when run as root), and the
// read-only and full file systems are small tmpfs mounts, which need root.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"
#include "engine/storage/temp_dir.hpp"
#include "support/moved_aside.hpp"
#include "support/plain_user.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using fixtures::TempDir;

constexpr const char* kRootNeeded =
    "needs root to mount a small tmpfs; run as root: build/test/engine_tests "
    "--gtest_filter='*CannotBeWritten*:*DiskFillsWhileRunning*'";

// A tmpfs of `kilobytes` at `folder`, taken away again with the test.
class SmallTmpfs {
 public:
  // The size limit makes the disk small enough to fill, and mode 1777 lets the plain user create
  // files on it. Without root, mount is not even tried; in both failing cases mounted_ stays false
  // and the tests skip.
  SmallTmpfs(const fs::path& folder, int kilobytes) : folder_(folder) {
    fs::create_directories(folder);
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=1777";
    mounted_ = geteuid() == 0 && mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallTmpfs() {
    // MNT_DETACH takes the mount out of the tree at once, even if some file on it is still open.
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  bool Remount(bool read_only) {
    // A remount changes only the flags of the existing mount, so source and type can be null.
    return mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | (read_only ? MS_RDONLY : 0), nullptr) == 0;
  }
  // Fills what is left with one file.
  void Fill() {
    std::FILE* filler = std::fopen((folder_ / "filler").c_str(), "wb");
    ASSERT_NE(filler, nullptr);
    const std::string block(4096, 'f');
    // The flush after each block makes a full disk show up at once instead of staying hidden in
    // the stdio buffer. On a disk of 256 KiB the loop ends after at most 64 blocks.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
  }
  // Removes only the filler, so the save beside it is left as the run wrote it.
  void Free() { fs::remove(folder_ / "filler"); }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

// The store is destroyed on return, so the save is closed before the caller takes writing away.
void Seed(const std::string& path) {
  auto store = PrefsStore::Open(path);
  ASSERT_TRUE(store->persistent());
  store->SetInts({{"money_count", 5000}, {"helmet_5", 1}});
  store->SetString("player_name", "Robin");
}

// What a run of the game sees of the save, as one line.
std::string Look(const std::string& path) {
  Log::SetQuiet(true);
  auto store = PrefsStore::Open(path);
  std::string seen = "persistent=" + std::to_string(store->persistent()) +
                     " money=" + std::to_string(store->GetInt("money_count")) +
                     " helmet_5=" + std::to_string(store->GetInt("helmet_5")) +
                     " name=" + store->GetString("player_name");
  // The line is put together before this write, so money shows the file's value and then shows
  // what the running game reads back.
  store->SetInt("money_count", 77);
  return seen + " then=" + std::to_string(store->GetInt("money_count"));
}

// Here 5000, 1 and Robin are the values from Seed, read although the file cannot be written, and
// 77 is the later write held in memory.
constexpr const char* kPlaysOnInMemory = "persistent=0 money=5000 helmet_5=1 name=Robin then=77";

// One way to lose write access, given as a function because it needs the folder that the test
// creates.
struct Situation {
  const char* name;
  // Makes the save in `folder` unwritable; returns false to skip with `skip`. `undo` heals it.
  std::function<bool(const fs::path& folder, std::string& skip, std::function<void()>& undo)> make;
};

void PrintTo(const Situation& s, std::ostream* os) { *os << s.name; }

class SaveThatCannotBeWritten : public ::testing::TestWithParam<Situation> {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }
};

TEST_P(SaveThatCannotBeWritten, IsReadPlayedOnInMemoryAndKeptWholeForTheNextRun) {
  TempDir dir;
  fs::permissions(dir.path(), fs::perms::all);  // the plain user reaches it
  const fs::path folder = dir.path() / "save";
  fs::create_directories(folder);
  std::string skip;
  // Starts as a function that does nothing, so it can be called whatever make did. It is declared
  // after dir and so destroyed before it, which unmounts a tmpfs held by undo before the folder
  // object goes.
  std::function<void()> undo = [] {};
  if (!GetParam().make(folder, skip, undo)) GTEST_SKIP() << skip;
  const std::string path = (folder / "prefs.db").string();

  // Root ignores permission bits, so the look at the save has to happen as an ordinary user. An
  // empty result means that this user could not be taken on.
  const auto seen = testsupport::RunAsPlainUser([&] { return Look(path); });
  if (!seen) {
    undo();
    GTEST_SKIP() << "cannot run as the user nobody; run the tests as a user other than root";
  }
  EXPECT_EQ(*seen, kPlaysOnInMemory);
  // Writing must be possible again before the next Open, which stands for the following run and
  // expects a persistent store.
  undo();

  EXPECT_TRUE(testsupport::MovedAsideSaves(folder).empty()) << "a sound save is never moved aside";
  auto store = PrefsStore::Open(path);
  EXPECT_TRUE(store->persistent());
  // It is 5000 and not 77: what was played in memory does not come back to the file.
  EXPECT_EQ(store->GetInt("money_count"), 5000);
  EXPECT_EQ(store->GetInt("helmet_5"), 1);
  EXPECT_EQ(store->GetString("player_name"), "Robin");
}

// Each situation seeds the save first, then takes writing away.
Situation ReadOnlyFile() {
  return {"ReadOnlyFile", [](const fs::path& folder, std::string&, std::function<void()>& undo) {
            Seed((folder / "prefs.db").string());
            // The folder stays open to everyone, so the mode of the file is the only obstacle.
            fs::permissions(folder, fs::perms::all);
            fs::permissions(folder / "prefs.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            // Captures the folder by value, because undo is called after make has returned and its
            // parameters are gone.
            undo = [folder] { fs::permissions(folder / "prefs.db", fs::perms::owner_read | fs::perms::owner_write); };
            return true;
          }};
}

Situation ReadOnlyFolder() {
  return {"ReadOnlyFolder", [](const fs::path& folder, std::string&, std::function<void()>& undo) {
            Seed((folder / "prefs.db").string());
            // The file itself may be written; what fails is creating the side files that SQLite
            // needs next to it.
            fs::permissions(folder / "prefs.db", fs::perms::all);
            fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
            // Run as root, the folder belongs to root and the plain user falls under the read-only
            // bits for others. Otherwise the tester owns the folder, so the owner's write bit has
            // to go too.
            if (geteuid() != 0) fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
            undo = [folder] { fs::permissions(folder, fs::perms::owner_all); };
            return true;
          }};
}

// The tmpfs lives as long as the test: it is handed to `undo`, which the test always runs.
Situation OnTmpfs(const char* name, bool fill) {
  return {name, [fill](const fs::path& folder, std::string& skip, std::function<void()>& undo) {
            // A shared pointer, because std::function needs a copyable target and a mount must be
            // undone only once. If make fails below, the last owner goes with it and the disk is
            // unmounted.
            auto disk = std::make_shared<SmallTmpfs>(folder, 256);
            if (!disk->mounted()) {
              skip = kRootNeeded;
              return false;
            }
            Seed((folder / "prefs.db").string());
            // With the file open to everyone, only the state of the disk can stop a write.
            fs::permissions(folder / "prefs.db", fs::perms::all);
            if (fill) {
              disk->Fill();
            } else if (!disk->Remount(true)) {
              skip = "cannot remount the tmpfs read-only";
              return false;
            }
            // Holding disk here keeps it mounted after make returns, until the test drops undo.
            undo = [disk, fill] {
              if (fill) disk->Free();
              if (!fill) disk->Remount(false);
            };
            return true;
          }};
}

INSTANTIATE_TEST_SUITE_P(Situations, SaveThatCannotBeWritten,
                         ::testing::Values(ReadOnlyFile(), ReadOnlyFolder(), OnTmpfs("ReadOnlyFileSystem", false),
                                           OnTmpfs("FullFileSystem", true)),
                         [](const ::testing::TestParamInfo<Situation>& info) { return std::string(info.param.name); });

TEST(SaveOnADisk, DiskFillsWhileRunningKeepsEverythingForTheRunAndTheFileAsLastWritten) {
  Log::SetQuiet(true);
  TempDir dir;
  // Declared after dir, so it is unmounted before the folder object is destroyed.
  SmallTmpfs disk(dir.path() / "save", 256);
  if (!disk.mounted()) GTEST_SKIP() << kRootNeeded;
  const std::string path = (dir.path() / "save" / "prefs.db").string();
  auto store = PrefsStore::Open(path);
  store->SetInts({{"money_count", 5000}, {"helmet_5", 1}});
  disk.Fill();

  // The 40000 bytes need about ten pages of 4096 bytes, while Fill has used up what was left.
  store->SetString("player_name", std::string(40000, 'R'));  // needs pages the disk has not got

  EXPECT_FALSE(store->persistent());
  EXPECT_EQ(store->GetInt("money_count"), 5000) << "memory starts from what the file held";
  EXPECT_EQ(store->GetString("player_name"), std::string(40000, 'R')) << "the write that failed lands in memory";
  store->SetInt("money_count", 6000);
  EXPECT_EQ(store->GetInt("money_count"), 6000);
  // Closed while the disk is still full, so the later 6000 gets no chance to reach the file.
  store.reset();
  disk.Free();

  EXPECT_TRUE(testsupport::MovedAsideSaves(dir.path() / "save").empty());
  auto again = PrefsStore::Open(path);
  EXPECT_TRUE(again->persistent());
  // The file still has the amount from before the disk filled, not the 6000 that lived in memory.
  EXPECT_EQ(again->GetInt("money_count"), 5000);
  EXPECT_EQ(again->GetInt("helmet_5"), 1);
  Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
