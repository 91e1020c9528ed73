// A busy battle (a shot every quarter second, explosive arrows, enemies dying, the music on)
// played by the Release program in a window under a virtual X server, its sound captured
// through SDL's disk audio driver: loud, yet no sample reaches full scale. Skips only when no X
// server can be started.
#include <gtest/gtest.h>

#if FLETCHMOOR_XTEST
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/signal.hpp"
#include "engine/storage/prefs_store.hpp"
#include "engine/storage/temp_dir.hpp"
#include "support/virtual_screen.hpp"

namespace {

using nlohmann::json;
constexpr int kFrames = 1200;  // 20 s at the window's 60 frames a second

// Slot 1 (explosive arrows) chosen, then a hard pull to the right every 15 frames, aimed a
// little differently each time, at 1280 x 720.
json BusyBattleScript() {
  json script = json::array({{{"frame", 5}, {"finger", 0}, {"phase", "began"}, {"x", 247}, {"y", 653}},
                             {{"frame", 7}, {"finger", 0}, {"phase", "ended"}, {"x", 247}, {"y", 653}}});
  const int spread[] = {0, 20, 40, -20, 10};
  for (int frame = 20, shot = 0; frame < kFrames; frame += 15, ++shot) {
    const int dy = spread[shot % 5];
    const auto at = [&](int offset, const char* phase, int x, int y) {
      script.push_back({{"frame", frame + offset}, {"finger", 0}, {"phase", phase}, {"x", x}, {"y", y}});
    };
    at(0, "began", 700, 330);
    at(2, "moved", 620, 360 + dy / 2);
    at(4, "moved", 540, 390 + dy);
    at(6, "ended", 480, 400 + dy);
  }
  return script;
}

std::vector<float> ReadFloats(const std::string& file) {
  const std::string bytes = engine::fixtures::ReadBytes(file);
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

TEST(MixCapture, ABusyBattleWithMusicNeverClips) {
  engine::fixtures::TempDir dir;
  testsupport::VirtualScreen screen(dir.File("xvfb.log"));
  if (!screen.display())
    GTEST_SKIP() << "no X server could be started (Xvfb missing or failing); the capture did not run";
  {
    auto save = engine::PrefsStore::Open(dir.File("prefs.db"));
    save->SetInts({{"tutorial_is_completed", 1}, {"weapon_slots_1", 4}, {"weapon_count_4", 500}});
  }
  std::ofstream(dir.File("busy.json")) << BusyBattleScript().dump();
  const std::string capture = dir.File("mix.raw");
  const pid_t game = testsupport::SpawnProgram(
      {testsupport::WindowedProgram(), "--window", "1280x720", "--scene", "level1", "--seed", "3",
       "--spawned", "40", "--frames", std::to_string(kFrames), "--input", dir.File("busy.json"),
       "--data-dir", dir.path().string(), "--report", dir.File("r.json")},
      {"DISPLAY=" + screen.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk",
       "SDL_DISKAUDIOFILE=" + capture, "ASAN_OPTIONS=detect_leaks=0"},
      dir.File("game.log"));
  int status = -1;
  waitpid(game, &status, 0);
  const std::string log = engine::fixtures::ReadBytes(dir.File("game.log"));
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;

  std::ifstream in(dir.File("r.json"));
  ASSERT_TRUE(in) << log;
  const json report = json::parse(in);
  EXPECT_GE(report["statistics"]["arrows_count"].get<int>(), 50) << "the battle was not busy";
  // A real window paces the frames by the clock, so how many arrows reach a target varies with the
  // machine's load (29 blasts idle, 8 under a full test run): a few show the blasts were in the mix.
  EXPECT_GE(report["explosions"]["plain"].get<int>(), 3) << "too few blasts";
  EXPECT_GE(report["statistics"]["kills_count"].get<int>(), 2) << "too few deaths";
  EXPECT_EQ(report["prefs"]["music"], 1) << "the music was off";

  const std::vector<float> mix = ReadFloats(capture);
  const double seconds = static_cast<double>(mix.size()) / 2 / engine::kSampleRate;
  ASSERT_GE(seconds, 0.8 * report["real_time"].get<double>()) << "the capture is short of the run";
  int clipped = 0;
  float peak = 0.0f;
  double energy = 0.0;
  for (float s : mix) {
    clipped += std::fabs(s) >= 1.0f;
    peak = std::max(peak, std::fabs(s));
    energy += static_cast<double>(s) * s;
  }
  const double rms = std::sqrt(energy / std::max<size_t>(1, mix.size()));
  RecordProperty("peak", std::to_string(peak));
  RecordProperty("rms", std::to_string(rms));
  EXPECT_EQ(clipped, 0) << "of " << mix.size() << " samples; peak " << peak;
  EXPECT_GT(peak, 0.7f) << "the battle came out far quieter than full scale";
  EXPECT_GT(rms, 0.05) << "the capture is nearly silent";
}

}  // namespace

#else
TEST(MixCapture, ABusyBattleWithMusicNeverClips) {
  GTEST_SKIP() << "built without X11 (libx11-dev, libxtst-dev); the capture did not run";
}
#endif
