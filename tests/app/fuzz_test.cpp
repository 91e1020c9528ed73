// Random input through every scene the game registers, under the sanitizers: the game must not
// crash, fail its run or damage the save, whatever the fingers do. scripts/fuzz.sh runs it with
// more frames and new seeds for as long as asked (FLETCHMOOR_FUZZ_SEED, FLETCHMOOR_FUZZ_FRAMES).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>

#include "app/game_app.hpp"
#include "content/game_content.hpp"
#include "engine/core/log.hpp"
#include "engine/storage/prefs_path.hpp"
#include "engine/storage/prefs_store.hpp"
#include "engine/storage/temp_dir.hpp"
#include "support/fresh_run.hpp"
#include "support/input_fuzzer.hpp"
#include "support/moved_aside.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// Phone shapes from 4:3 to 19.5:9: layouts must hold on each.
constexpr struct {
  int width, height;
} kScreens[] = {{1920, 1080}, {1024, 768}, {2340, 1080}, {1280, 720}};

long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

std::vector<std::string> RegisteredScenes() {
  engine::World world;
  content::Install(world);
  return world.scenes().Names();
}

// Anything the store moved aside, or a store that fell back to memory, means the save was lost.
void ExpectTheSaveOpens(const fs::path& data_dir) {
  EXPECT_THAT(testsupport::MovedAsideSaves(data_dir), ::testing::IsEmpty());
  const auto store = engine::PrefsStore::Open(engine::DefaultPrefsPath(data_dir.string()));
  EXPECT_TRUE(store->persistent());
}

TEST(Fuzz, RandomInputThroughEverySceneNeverCrashesFailsOrDamagesTheSave) {
  const long frames_per_scene = FromEnvironment("FLETCHMOOR_FUZZ_FRAMES", 3000);
  const auto seed = static_cast<std::uint32_t>(FromEnvironment("FLETCHMOOR_FUZZ_SEED", 1));
  engine::Log::SetQuiet(true);
  testsupport::FuzzCounts total;
  for (const std::string& scene : RegisteredScenes()) {
    SCOPED_TRACE("scene " + scene + ", seed " + std::to_string(seed));
    engine::fixtures::TempDir dir;
    testsupport::FuzzCounts counts;
    // A quit button ends a run as it closes the window: the game starts again on the same save
    // until the frames are used up.
    for (int start = 0; counts.frames < frames_per_scene; ++start) {
      testsupport::FreshRun fresh;  // a new process's memory
      Options options;
      options.headless = true;
      options.frames = static_cast<int>(frames_per_scene - counts.frames);
      options.scene = start == 0 ? scene : "";
      options.data_dir = dir.File("data");
      options.seed = seed + start;
      const auto& screen = kScreens[(seed + start) % std::size(kScreens)];
      options.window_width = screen.width;
      options.window_height = screen.height;
      options.window_given = true;
      const long before = counts.frames;
      const int status =
          GameApp(options, [&](engine::World& world) {
            world.System<testsupport::InputFuzzer>().Start(seed * 7919u + start, counts);
          }).Run();
      ASSERT_EQ(status, 0);
      ASSERT_GT(counts.frames, before);
      ExpectTheSaveOpens(dir.File("data"));
    }
    total.frames += counts.frames;
    total.touches += counts.touches;
    total.taps += counts.taps;
    total.back_keys += counts.back_keys;
    total.focus_losses += counts.focus_losses;
  }
  engine::Log::SetQuiet(false);
  // The stream must really have reached the game: fingers, taps on buttons, back keys, focus.
  EXPECT_GT(total.touches, 0);
  EXPECT_GT(total.taps, 0);
  EXPECT_GT(total.back_keys, 0);
  EXPECT_GT(total.focus_losses, 0);
  std::cout << "fuzz: seed " << seed << ", " << total.frames << " frames, " << total.touches
            << " touches, " << total.taps << " taps, " << total.back_keys << " back keys, "
            << total.focus_losses << " focus losses\n";
}

}  // namespace
}  // namespace app
