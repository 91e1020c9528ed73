#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/prefs_store.hpp"
#include "support/run_program.hpp"

namespace {
namespace fs = std::filesystem;
using testsupport::RunProgram;

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("fm-program-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  nlohmann::json ReadReport() {
    std::ifstream in(dir_ / "r.json");
    return nlohmann::json::parse(in);
  }
  fs::path dir_;
};

TEST_F(Program, HeadlessRunWritesAReportOfTheFramesStepped) {
  const auto r = RunProgram({"--headless", "--frames", "120", "--data-dir", (dir_ / "data").string(),
                             "--report", (dir_ / "r.json").string(), "--seed", "1"});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  EXPECT_EQ(report["frames"], 120);
  EXPECT_NEAR(report["game_time"].get<double>(), 2.0, 1e-3);
  EXPECT_EQ(report["scene"], "level1");
  EXPECT_EQ(report["prefs_path"], (dir_ / "data" / "prefs.db").string());
  EXPECT_GE(report["objects_alive"].get<int>(), 1);
  EXPECT_TRUE(report["tags"].is_object());
  EXPECT_TRUE(fs::exists(dir_ / "data" / "prefs.db"));
}

TEST_F(Program, BadFlagsAndUnknownScenesExitWithStatusTwo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--no-such-flag"},
        std::vector<std::string>{"--headless", "--frames", "5", "--scene", "Nowhere", "--data-dir",
                                 (dir_ / "data").string()}}) {
    const auto r = RunProgram(args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_FALSE(r.output.empty());
  }
}

TEST_F(Program, AScriptedDragShootsOneArrowThatSticksInTheGround) {
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "300", "--input",
                             std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/one_shot.json",
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  EXPECT_EQ(report["statistics"]["arrows_count"], 1);
  // The enemy archer shoots back meanwhile: only the player's own arrows count here.
  std::vector<nlohmann::json> own;
  for (const auto& p : report["battle"]["projectiles"]) {
    if (p["tag"] == "Arrow") own.push_back(p);
  }
  ASSERT_EQ(own.size(), 1u);
  const auto& arrow = own[0];
  EXPECT_TRUE(arrow["stuck"].get<bool>());
  EXPECT_EQ(arrow["held_by"], "Ground");
  EXPECT_NEAR(arrow["y"].get<double>(), -9.74, 1.5);  // at the ground line
  EXPECT_GT(arrow["x"].get<double>(), -10.0);         // landed well in front of the archer
}

// Taps on the slots under the archer: slot 1 (kind 4), two shots, slot 0 twice (back to ordinary
// arrows, then the spear), and a throw.
TEST_F(Program, ScriptedTapsShootTheChosenKindThenThrowTheSpearAndTheReportTellsThemApart) {
  fs::create_directories(dir_ / "data");
  {
    auto save = engine::PrefsStore::Open((dir_ / "data" / "prefs.db").string());
    save->SetInts({{"player_second_weapon", 1}, {"weapon_slots_1", 4}, {"weapon_count_4", 10}});
  }
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "200", "--seed", "5", "--input",
                             std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/special_arrows_then_spear.json",
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  std::vector<std::string> kinds;
  for (const auto& p : report["battle"]["projectiles"]) {
    if (p["tag"] == "Arrow") kinds.push_back(p["kind"]);
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"arrow_4", "arrow_4", "spear"}));
  const auto& weapons = report["weapons"];
  EXPECT_EQ(weapons["in_hand"], "spear");
  EXPECT_EQ(weapons["selected_slot"], 0);
  EXPECT_EQ(weapons["slots"][1]["kind"], 4);
  EXPECT_EQ(weapons["slots"][1]["stock"], 8);
  EXPECT_EQ(report["statistics"]["arrows_count"], 3);
}

TEST_F(Program, WellAimedShotsKillTheFirstEnemy) {
  // Three full pulls at 15 degrees at the archer standing at x = 18.
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "420", "--seed", "1", "--input",
                             std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/shoot_first_enemy.json",
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  EXPECT_GE(report["statistics"]["kills_count"].get<int>(), 1);
  EXPECT_EQ(report["statistics"]["arrows_count"], 3);
  EXPECT_FALSE(report["battle"]["isPlayerDead"].get<bool>());
}

TEST_F(Program, AnIdlePlayerIsKilledWithinAMinute) {
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "3600", "--data-dir",
                             (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  EXPECT_TRUE(report["battle"]["isPlayerDead"].get<bool>());
  EXPECT_TRUE(report["battle"]["isGameOver"].get<bool>());
  EXPECT_GE(report["battle"]["spawned_enemy_count"].get<int>(), 1);
}

TEST_F(Program, HeadlessScreenshotIsAFullHdPngWithTheBattle) {
  const auto png = dir_ / "s.png";
  const auto r = RunProgram({"--headless", "--frames", "60", "--screenshot", png.string(), "--report",
                             (dir_ / "r.json").string(), "--data-dir", (dir_ / "data").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_TRUE(fs::exists(png));
  std::ifstream in(png, std::ios::binary);
  unsigned char header[24];
  in.read(reinterpret_cast<char*>(header), sizeof header);
  const auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  EXPECT_EQ(be32(16), 1920);
  EXPECT_EQ(be32(20), 1080);
  const auto report = ReadReport();
  EXPECT_GT(report["render"]["draw_commands"].get<int>(), 10);
  EXPECT_GT(report["render"]["vertices"].get<int>(), 1000);
  EXPECT_TRUE(report["render"]["simulation_ms"].contains("p99"));
}

TEST_F(Program, AMalformedInputScriptExitsWithStatusTwo) {
  const auto script = dir_ / "bad.json";
  std::ofstream(script) << R"([{"frame": 1, "finger": 0, "phase": "pressed", "x": 1, "y": 2}])";
  const auto r = RunProgram({"--headless", "--frames", "5", "--input", script.string(), "--data-dir",
                             (dir_ / "data").string()});
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("entry"), std::string::npos) << r.output;
}

}  // namespace
