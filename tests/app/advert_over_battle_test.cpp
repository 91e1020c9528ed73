// "Restart" opens a fresh battle behind an interstitial. Under it the battle stands still and
// nothing can be tapped but the advert's close button; once it is closed the battle runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/temp_dir.hpp"
#include "support/run_program.hpp"

namespace {
using nlohmann::json;

// Runs the program headless on level1 with scripted taps, then judges the battle by the JSON
// report it leaves. A test calls Run first, which writes the script and starts the program, and
// then Report, which reads the file that run wrote. Script, save data and report share the
// fixture's temporary folder; gtest builds a new fixture for each test, so no run sees another's
// save.
constexpr const char* kRestart = R"({"frame": 5, "tap": "Pause"}, {"frame": 10, "tap": "PauseRestart"})";

class AdvertOverBattle : public ::testing::Test {
 protected:
  // `more_entries` is pasted straight after the two restart entries, so it must be empty or start
  // with a comma; its first entry is number 2, counting from 0.
  testsupport::ProgramResult Run(const std::string& more_entries, int frames) {
    const std::string script = dir_.File("script.json");
    // The unnamed stream dies at the end of this statement, which flushes and closes the script
    // before the program starts.
    std::ofstream(script) << "[" << kRestart << more_entries << "]";
    return testsupport::RunProgram({"--headless", "--scene", "level1", "--seed", "1", "--frames",
                                    std::to_string(frames), "--input", script, "--data-dir", dir_.File("data"),
                                    "--report", dir_.File("r.json")});
  }
  json Report() {
    std::ifstream in(dir_.File("r.json"));
    return json::parse(in);
  }
  static std::vector<std::string> Buttons(const json& report) {
    std::vector<std::string> names;
    for (const json& b : report["ui"]["buttons"]) names.push_back(b["name"]);
    return names;
  }
  engine::fixtures::TempDir dir_;
};

TEST_F(AdvertOverBattle, TheBattleUnderTheAdvertStandsStillForTwentySeconds) {
  const auto r = Run("", 1300);
  ASSERT_EQ(r.status, 0) << r.output;
  const json report = Report();
  ASSERT_EQ(report["scene"], "level1");
  EXPECT_EQ(report["time_scale"], 0.0);
  EXPECT_LT(report["game_time"].get<double>(), 0.25) << "no game time passed after the restart";
  const json& battle = report["battle"];
  EXPECT_EQ(battle["player"]["hp"], battle["player"]["max_hp"]);
  EXPECT_EQ(battle["projectiles_in_flight"], 0);
  EXPECT_FALSE(battle["isPlayerDead"].get<bool>());
  EXPECT_EQ(Buttons(report), std::vector<std::string>{"AdvertClose"}) << "the battle's buttons are covered";
}

TEST_F(AdvertOverBattle, ClosedTheAdvertLetsTheBattleRunAndItsButtonsBeTapped) {
  const auto r = Run(R"(, {"frame": 12, "tap": "AdvertClose", "within": 120}, {"frame": 200, "tap": "Pause"})", 600);
  ASSERT_EQ(r.status, 0) << r.output;
  const json report = Report();
  // A standing advert would also give a time scale of 0; the game time and isPaused below tell the
  // two apart.
  EXPECT_EQ(report["time_scale"], 0.0) << "paused by the tap after the advert";
  EXPECT_GT(report["game_time"].get<double>(), 3.0);
  EXPECT_EQ(report["level"]["isPaused"], true);
  EXPECT_TRUE(report["ui"]["panels"].dump().find("AdvertOverlay") == std::string::npos) << report["ui"]["panels"];
}

TEST_F(AdvertOverBattle, ATapOnACoveredButtonStopsTheRunWithStatusTwoNamingTheAdvert) {
  const auto r = Run(R"(, {"frame": 100, "tap": "Pause"})", 600);
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("entry 2: button \"Pause\" is covered by \"AdvertOverlay\" at frame 100"),
            std::string::npos)
      << r.output;
  // Frames count from 0, so a stop at frame 100 leaves 101 played.
  EXPECT_EQ(Report()["frames"], 101);
}

}  // namespace
