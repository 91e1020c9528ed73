/*
 * Runs the game program as a separate process and judges it from outside: by its exit status, its
 * output, the JSON report it writes, and the files it leaves in the data folder. A test usually
 * seeds a save, runs the program for a fixed number of frames with a scripted input, asserts
 * status 0 and then reads the report. The save must be written and closed before the program
 * starts, and a second run in the same data folder sees what the first one stored. Frame numbers
 * in the scripts and expectations depend on the seed and on 60 frames to a second of game time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/prefs_store.hpp"
#include "support/loopback_http_server.hpp"
#include "support/png_size.hpp"
#include "support/run_program.hpp"
#include "support/scoped_env.hpp"
#include "support/seed_save.hpp"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::PngSize;
using testsupport::RunProgram;
using testsupport::SeedSave;

// Gives a test its own folder for the save, scripts, pictures and report, made before the test
// body and removed after it. Tests that run the program twice share the folder between the runs,
// which is how they check what persists.
class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart, and the test's name keeps
    // tests within one process apart. A parameterised test's name contains a slash, as in
    // "Name/Case", so the path can be two folders deep and create_directories has to make both.
    dir_ = fs::temp_directory_path() / ("fm-program-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Parses r.json anew on each call and returns it by value. A later run with the same --report
  // path overwrites the file, so a test with two runs must take the first report before it starts
  // the second. If the file is absent the parse throws, which fails the test.
  nlohmann::json ReadReport() {
    std::ifstream in(dir_ / "r.json");
    return nlohmann::json::parse(in);
  }
  // A headless run of the main menu with a script, reported.
  testsupport::ProgramResult RunMenu(const std::string& script, std::vector<std::string> more = {}) {
    std::ofstream(dir_ / "script.json") << script;
    std::vector<std::string> args = {"--headless", "--scene", "level0", "--frames", "40", "--data-dir",
                                     (dir_ / "data").string(), "--input", (dir_ / "script.json").string(),
                                     "--report", (dir_ / "r.json").string()};
    // Extra flags go after the standard ones. The data folder is the same on each call, so a
    // second RunMenu in one test continues from the save of the first.
    args.insert(args.end(), more.begin(), more.end());
    return RunProgram(args);
  }
  fs::path dir_;
};

// The basic contract of a headless run: 120 steps of 1/60 s make 2.0 s of game time, whatever the
// real time taken, and the save is created inside the given data folder even when nothing was
// there before.
TEST_F(Program, HeadlessRunWritesAReportOfTheFramesStepped) {
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "120", "--data-dir", (dir_ / "data").string(),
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

// --spawned starts the battle in its two-at-a-time phase with mages possible; the report names
// each enemy's kind and shield, and counts the enemies created by kind.
TEST_F(Program, SpawnedStartsTheBattleInALaterPhase) {
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "300", "--seed", "1", "--spawned", "40",
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  // Copied, not bound to a reference: the report is a temporary that is gone at the end of this
  // statement, and a reference into it would dangle.
  const auto battle = ReadReport()["battle"];
  // The count starts from the flag's 40 and the two enemies created in this run bring it to 42,
  // while spawned_by_kind counts just the created ones, so its archers and mages add up to 2.
  EXPECT_EQ(battle["spawned_enemy_count"], 42);
  const auto& by_kind = battle["spawned_by_kind"];
  ASSERT_EQ(by_kind.size(), 4u);
  EXPECT_EQ(by_kind["archer"].get<int>() + by_kind["mage"].get<int>(), 2);
  // A kind that has not appeared is still listed, with a count of 0, which is why the table has
  // four entries for two enemies.
  EXPECT_EQ(by_kind["spearman"], 0);
  ASSERT_EQ(battle["enemies"].size(), 2u);
  for (const auto& enemy : battle["enemies"]) {
    const std::string name = enemy["name"];
    const bool mage = name.find("mage") != std::string::npos;
    EXPECT_EQ(enemy["kind"], mage ? "mage" : "archer") << name;
    // with_shield tells whether this sort of enemy carries a shield at all, shield_up whether it
    // is raised at the end of the run. Two of the mage names have one; after 300 frames with this
    // seed no shield is up.
    EXPECT_EQ(enemy["with_shield"], name == "mage_wist_shield" || name == "ice_mage") << name;
    EXPECT_FALSE(enemy["shield_up"].get<bool>()) << name;
    if (mage) {
      EXPECT_GE(enemy["x"].get<double>(), 6.0) << name;
    }
  }
}

// Status 2 means that the program was asked for something it can't do. The list mixes mistakes
// found in the flags themselves with a scene name that parses well but does not exist, and both
// kinds must end the same way, with some explanation printed.
TEST_F(Program, BadFlagsAndUnknownScenesExitWithStatusTwo) {
  const std::string data = (dir_ / "data").string();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--no-such-flag"},
        std::vector<std::string>{"--headless", "--frames", "5", "--scene", "Nowhere", "--data-dir", data},
        std::vector<std::string>{"--headless", "--frames", "5", "--data-dir", ""},
        std::vector<std::string>{"--headless", "--frames", "5", "--data-dir", data, "--region", "Germany"},
        std::vector<std::string>{"--headless", "--frames", "5", "--data-dir", data, "--lang", "english"}}) {
    const auto r = RunProgram(args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_FALSE(r.output.empty());
  }
}

// Without anything to show a window on, the windowed game says so and stops before it touches
// the save, instead of running unseen; a headless run needs no display at all.
TEST_F(Program, AWindowedRunWithNoDisplayStopsAtOnceWithStatusTwo) {
  // A null stands for a variable that is not set and "" for one that is set but empty; the two are
  // separate cases because both have to count as having no display.
  struct Case {
    const char* name;
    const char* display;
    const char* video_driver;
    bool headless;
  };
  for (const Case& c : {Case{"no DISPLAY or WAYLAND_DISPLAY", nullptr, nullptr, false},
                        Case{"an empty DISPLAY", "", nullptr, false},
                        Case{"an X server that is not there", ":9873", "x11", false},
                        Case{"the dummy driver", ":9873", "dummy", false},
                        Case{"the offscreen driver", ":9873", "offscreen", false},
                        Case{"headless, no display", nullptr, "dummy", true}}) {
    SCOPED_TRACE(c.name);
    testsupport::ScopedEnv display("DISPLAY", c.display);
    // Cleared in all the cases: on a machine with a Wayland session the program could otherwise
    // find a display there, and the refusals would not happen.
    testsupport::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    testsupport::ScopedEnv driver("SDL_VIDEODRIVER", c.video_driver);
    // Each case gets its own data folder, so a save left by one case can't be mistaken for one
    // opened by another.
    const fs::path data = dir_ / "data" / c.name;
    std::vector<std::string> args = {"--frames", "30", "--data-dir", data.string()};
    if (c.headless) args.push_back("--headless");
    const auto r = RunProgram(args);
    if (c.headless) {
      EXPECT_EQ(r.status, 0) << r.output;
      // The headless case is the counterpart that must succeed; the checks below are about
      // refusals and don't apply to it.
      continue;
    }
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("no display was found"), std::string::npos) << r.output;
    // The message also has to name the way out, the flag that runs the game without a display.
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(data / "prefs.db")) << "the save was opened before the display was checked";
  }
}

TEST_F(Program, AnOversizedInputScriptIsRefusedBeforeItIsRead) {
  const fs::path script = dir_ / "huge.json";
  { std::ofstream(script.string()) << "["; }
  // 64u << 20 is 67,108,864 bytes, or 64 MiB. The stream in the block above is closed by then, so
  // its "[" is on disk and the rest of the file reads as zeros. That is not valid JSON either,
  // hence the check on the message below: status 2 alone could come from a failed parse.
  fs::resize_file(script, 64u << 20);  // sparse: the test writes next to nothing
  const auto r = RunProgram({"--headless", "--frames", "5", "--scene", "level1", "--input", script.string(),
                             "--data-dir", (dir_ / "data").string()});
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("is more than the"), std::string::npos) << r.output;
}

// Follows one shot from the scripted drag to its resting place. The 300 frames are 5 s of game
// time, enough for the arrow to land and for the report to show it as stuck and held by the
// ground.
TEST_F(Program, AScriptedDragShootsOneArrowThatSticksInTheGround) {
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "300", "--input",
                             std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/one_shot.json",
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  // The statistic counts the player's shots, so it is 1 although the enemy has shot as well; the
  // list of projectiles holds both sides' arrows and needs the filter by tag.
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
    // The save lives in an inner block so that it is closed before the program opens the same
    // file.
    auto save = engine::PrefsStore::Open((dir_ / "data" / "prefs.db").string());
    // The spear has to be owned for slot 0 to switch between bow and spear, and slot 1 needs both
    // a kind and a stock. The stock of 10 leaves room to see the two shots taken off it.
    save->SetInts({{"player_second_weapon", 1}, {"weapon_slots_1", 4}, {"weapon_count_4", 10}});
  }
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "200", "--seed", "5", "--input",
                             std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/slot_one_arrows_then_spear.json",
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  std::vector<std::string> kinds;
  for (const auto& p : report["battle"]["projectiles"]) {
    if (p["tag"] == "Arrow") kinds.push_back(p["kind"]);
  }
  // Compares the whole list, so the order and the number both count: two arrows of kind 4, then
  // the spear, with no ordinary arrow among them.
  EXPECT_EQ(kinds, (std::vector<std::string>{"arrow_4", "arrow_4", "spear"}));
  const auto& weapons = report["weapons"];
  EXPECT_EQ(weapons["in_hand"], "spear");
  EXPECT_EQ(weapons["selected_slot"], 0);
  EXPECT_EQ(weapons["slots"][1]["kind"], 4);
  // The two arrows of kind 4 take the stock from 10 to 8. The thrown spear does not use the slot's
  // stock, but it does count in arrows_count below, which makes 3.
  EXPECT_EQ(weapons["slots"][1]["stock"], 8);
  EXPECT_EQ(report["statistics"]["arrows_count"], 3);
}

// The reflecting bubble seeded in the save: its button is on screen, a tap raises it, and the
// report shows the use.
TEST_F(Program, ATapOnTheSeededSkillsButtonRaisesItsShield) {
  fs::create_directories(dir_ / "data");
  {
    auto save = engine::PrefsStore::Open((dir_ / "data" / "prefs.db").string());
    // Two keys are needed: one says which skill is chosen, the other that skill 3 is owned.
    save->SetInts({{"current_protective_skill", 3}, {"protective_skill_3", 1}});
  }
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "90", "--seed", "5", "--input",
                             std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/tap_energy_shield.json",
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  const auto& skill = report["battle"]["skill"];
  EXPECT_EQ(skill["id"], 3);
  EXPECT_EQ(skill["uses"], 1);
  // The run ends after 90 frames, 1.5 s, while the shield is still up. At that moment the skill is
  // active, not ready for another use, and its fill is still below full. A longer run could end in
  // another state, so the frame count and the tap's frame in the script belong together.
  EXPECT_TRUE(skill["active"].get<bool>());
  EXPECT_FALSE(skill["ready"].get<bool>());
  EXPECT_LT(skill["fill"].get<double>(), 1.0);
}

// A seeded balance spent in the shop: a spear (which becomes the second weapon), a helmet taken
// off again for the bare head, and a pack of ice arrows that goes into the first slot.
TEST_F(Program, ScriptedTapsBuyAndEquipInTheShopAndThePrefsShowIt) {
  fs::create_directories(dir_ / "data");
  {
    auto save = engine::PrefsStore::Open((dir_ / "data" / "prefs.db").string());
    // The balance covers the three purchases, 200 + 150 + 100 = 450, and 550 must remain. A
    // purchase charged twice or not at all would change that sum.
    save->SetInt("money_count", 1000);
  }
  const auto r = RunProgram({"--headless", "--scene", "level0", "--frames", "40", "--input",
                             std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/shop_buy_and_equip.json",
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  const auto& prefs = report["prefs"];
  EXPECT_EQ(prefs["money_count"], 1000 - 200 - 150 - 100);
  EXPECT_EQ(prefs["spear_1"], 1);
  EXPECT_EQ(prefs["current_spear_id"], 1);
  EXPECT_EQ(prefs["player_second_weapon"], 1);
  EXPECT_EQ(prefs["helmet_1"], 1);
  // Owning and wearing are stored apart: helmet_1 stays 1 after the helmet is taken off, while the
  // current one goes back to 0, the bare head.
  EXPECT_EQ(prefs["current_helmet_id"], 0);
  EXPECT_EQ(prefs["weapon_count_2"], 5);
  // The slot holds the kind of arrow, 2, and weapon_count_2 above holds how many there are of it,
  // so a pack touches two keys.
  EXPECT_EQ(prefs["weapon_slots_1"], 2);
  const auto& panels = report["ui"]["panels"];
  // The script ends by leaving the shop, so the main panel must be back and the shop's panel gone
  // from the list.
  EXPECT_NE(std::find(panels.begin(), panels.end(), "MainPanel"), panels.end());
  EXPECT_EQ(std::find(panels.begin(), panels.end(), "ShopPanel"), panels.end());
}

// Checks aiming and damage end to end. The three pulls must count as exactly 3 arrows, but the
// kills are a lower bound, and the player must still be alive after the 420 frames, or 7 s.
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

// Follows one battle's results from the level into the save and out again in a new process. The
// first run has to reach the game over and decline the continue within its 5000 frames; the second
// opens the same data folder for 3 frames, just long enough to show what was loaded.
TEST_F(Program, ABattleThatKillsAndDeclinesTheContinueLeavesItsCoinsBestScoreAndTotalsForTheNextRun) {
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "5000", "--seed", "1", "--input",
                             std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/kill_then_decline.json",
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto first = ReadReport();
  const auto& prefs = first["prefs"];
  const int kills = first["statistics"]["kills_count"].get<int>();
  // Asserted because with no kill the comparisons below would hold with zeros on both sides and
  // prove little.
  ASSERT_GE(kills, 1);
  EXPECT_EQ(first["level"]["score"], kills);
  // A kill is worth at least one coin and can bring more, so this is a lower bound, while the
  // score is exactly one point a kill.
  EXPECT_GE(first["level"]["coins_earned"].get<int>(), kills);
  EXPECT_EQ(prefs["money_count"], first["level"]["coins_earned"]);
  EXPECT_EQ(first["level"]["coins_credited"], first["level"]["coins_earned"]);
  // The best score is stored as two numbers under two keys, and their sum is the value shown. The
  // test checks the sum and leaves the split open.
  EXPECT_EQ(prefs["b_qar"].get<int>() + prefs["b_qar_k"].get<int>(), kills);
  EXPECT_EQ(prefs["total_kills"], kills);
  EXPECT_EQ(prefs["total_deaths"], 1);
  EXPECT_EQ(prefs["total_arrows_count"], 3);
  // The save started empty and nothing was spent, so the lifetime earnings equal the balance.
  EXPECT_EQ(prefs["total_money_earned"], prefs["money_count"]);
  EXPECT_TRUE(first["level"]["new_record"].get<bool>());
  const auto& panels = first["ui"]["panels"];
  EXPECT_NE(std::find(panels.begin(), panels.end(), "GameOverPanel"), panels.end()) << panels.dump();

  const auto again = RunProgram({"--headless", "--scene", "level1", "--frames", "3", "--data-dir",
                                 (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(again.status, 0) << again.output;
  const auto second = ReadReport();
  EXPECT_EQ(second["prefs"]["money_count"], prefs["money_count"]);
  EXPECT_EQ(second["statistics"]["total_kills"], kills);
  EXPECT_EQ(second["statistics"]["best_score"], kills);
  EXPECT_EQ(second["level"]["best_score"], kills);
  // The score belongs to one battle and starts again at 0, while the best score above comes from
  // the save.
  EXPECT_EQ(second["level"]["score"], 0);
}

// Seed 1: the player looses one poison arrow at frame 715, is shot dead about frame 760 and the
// game over comes about 815; the poison kills the archer about frame 862, after the game over.
// Whether "No, thanks" opens the canvas before that kill or after it, the kill's point and coin
// reach the save, the best score and the canvas.
struct LateKill {
  const char* name;
  // The first frame at which the script tries to press "No, thanks"; the entry allows 60 frames
  // for the button to be there.
  int no_thanks_frame;
};

void PrintTo(const LateKill& c, std::ostream* os) { *os << c.name; }

// Program is a plain fixture, so the parameter comes from WithParamInterface. Each case runs the
// fixture's SetUp and TearDown and so has a folder and a save of its own.
class LateEarnings : public Program, public ::testing::WithParamInterface<LateKill> {};

TEST_P(LateEarnings, ReachTheSaveTheBestScoreAndTheCanvas) {
  // Written as SQL, table included, so the test does not depend on the game's own code to make the
  // file. The CHECK wants exactly one of the two values: with 3 and NULL it compares false with
  // true and passes, with two NULLs it compares true with true and the row is refused.
  SeedSave(dir_ / "data" / "prefs.db", R"(
      CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, str_value TEXT,
                         CHECK ((int_value IS NULL) <> (str_value IS NULL))) STRICT;
      INSERT INTO prefs(key, int_value) VALUES ('weapon_slots_1', 3), ('weapon_count_3', 10);)");
  std::ifstream shot(std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/poison_arrow_before_death.json");
  json script = json::parse(shot);
  // The shot comes from a shared file and the tap is added here, so both cases play the same
  // battle up to the tap and differ just in when the canvas opens.
  script.push_back({{"frame", GetParam().no_thanks_frame}, {"tap", "NoThanks"}, {"within", 60}});
  std::ofstream(dir_ / "script.json") << script.dump();
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "1800", "--seed", "1", "--input",
                             (dir_ / "script.json").string(), "--data-dir", (dir_ / "data").string(), "--report",
                             (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  const auto& level = report["level"];
  const auto& prefs = report["prefs"];
  // Asserted before the sums: if a change in the battle moves or loses this kill, the case no
  // longer tests a late kill and the frames in the table must be fitted again.
  ASSERT_EQ(report["statistics"]["kills_count"], 1) << "the poison's kill is what this case is about";
  ASSERT_TRUE(report["battle"]["isGameOver"].get<bool>());
  const int earned = level["coins_earned"].get<int>();
  EXPECT_GE(earned, 1);
  // A key missing from the save reads as -1.
  const auto stored = [&prefs](const char* key) { return prefs.value(key, -1); };
  EXPECT_EQ(stored("money_count"), earned);
  // What was earned and what was paid into the save must agree even though the kill came after the
  // battle was over; a payment made once, at the game over, would leave them one kill apart.
  EXPECT_EQ(level["coins_credited"], earned);
  EXPECT_EQ(stored("b_qar") + stored("b_qar_k"), 1);
  EXPECT_EQ(stored("total_kills"), 1);
  EXPECT_EQ(stored("total_deaths"), 1);
  EXPECT_EQ(stored("total_money_earned"), earned);
  std::map<std::string, std::string> texts;
  // Texts are looked up by name below, since their order in the report does not matter. Where a
  // name occurs twice, the later text wins.
  for (const auto& t : report["ui"]["texts"]) texts[t["name"]] = t["text"];
  EXPECT_EQ(texts["score_text_in_game_over_panel"], "Score: 1");
  EXPECT_EQ(texts["money_count_text"], std::to_string(earned));
  EXPECT_EQ(texts["best_score_text"], "best: 1");
}

// With the poison's kill at about frame 862, a tap at 1000 opens the canvas after it. A tap at 830
// has until frame 890 and finds the pop-up, open since about 815, so the canvas is already up when
// the kill arrives and has to refresh its texts.
INSTANTIATE_TEST_SUITE_P(Poison, LateEarnings,
                         ::testing::Values(LateKill{"KillBeforeTheCanvasOpens", 1000},
                                           LateKill{"KillWhileTheCanvasIsOpen", 830}),
                         [](const auto& info) { return std::string(info.param.name); });

// Seed 1, no input: the player dies about frame 750 and the pop-up opens about 815.
TEST_F(Program, TheBackKeySaysNoThanksToThePopUpThenLeavesTheCanvasForTheMenu) {
  // The first press comes well after the pop-up opens and the second 100 frames later. The run
  // goes on to frame 1760, so the change of scene has 60 frames to take place.
  std::ofstream(dir_ / "back.json") << R"([{"frame": 1600, "key": "back"}, {"frame": 1700, "key": "back"}])";
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "1760", "--seed", "1", "--input",
                             (dir_ / "back.json").string(), "--data-dir", (dir_ / "data").string(), "--report",
                             (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  const auto& history = report["scene_history"];
  ASSERT_EQ(history.size(), 2u) << history.dump();
  EXPECT_EQ(history[1]["scene"], "level0");
  EXPECT_GE(history[1]["frame"].get<int>(), 1700) << "the first press only closed the pop-up";
  // Read with a default because the report is const here, and nlohmann's operator[] must not be
  // used on a const object for a key it lacks. A missing key then reads as 0 and fails the
  // comparison.
  EXPECT_EQ(report["prefs"].value("total_deaths", 0), 1) << "the canvas came up and counted the battle";
}

// The 3600 frames are 60 s of game time. No seed is passed, so the bound has to be loose enough
// for whatever seed the program uses.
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
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "60", "--screenshot", png.string(), "--report",
                             (dir_ / "r.json").string(), "--data-dir", (dir_ / "data").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  ASSERT_TRUE(fs::exists(png));
  // No --window is given, so this is the default size of the headless screen.
  EXPECT_EQ(PngSize(png), std::pair(1920, 1080));
  const auto report = ReadReport();
  // The bounds are low on purpose: they tell a drawn battle from an empty picture without tying
  // the test to the exact scene.
  EXPECT_GT(report["render"]["draw_commands"].get<int>(), 10);
  EXPECT_GT(report["render"]["vertices"].get<int>(), 1000);
  EXPECT_TRUE(report["render"]["simulation_ms"].contains("p99"));
}

TEST_F(Program, TheWindowFlagSizesTheHeadlessScreen) {
  const auto png = dir_ / "s.png";
  const auto r = RunProgram({"--window", "1024x768", "--headless", "--frames", "5", "--screenshot", png.string(),
                             "--data-dir", (dir_ / "data").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  // A size with a 4:3 shape, unlike the default 16:9, shows that both width and height come from
  // the flag.
  EXPECT_EQ(PngSize(png), std::pair(1024, 768));
}

TEST_F(Program, TheReportShowsASeededSaveTheScenesOpenedAndWhatThePlatformWasAsked) {
  SeedSave(dir_ / "data" / "prefs.db", R"(
      CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, str_value TEXT,
                         CHECK ((int_value IS NULL) <> (str_value IS NULL))) STRICT;
      INSERT INTO prefs(key, int_value) VALUES ('money_count', 1234);
      INSERT INTO prefs(key, str_value) VALUES ('player_name', 'Robin');)");
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "30", "--data-dir",
                             (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  EXPECT_EQ(report["prefs"]["money_count"], 1234);
  EXPECT_EQ(report["prefs"]["player_name"], "Robin");
  // The starting scene counts as the first entry, at frame 0, so a run that stays in one scene has
  // a history of length 1.
  EXPECT_EQ(report["scene_history"], json::parse(R"([{"frame": 0, "scene": "level1"}])"));
  EXPECT_EQ(report["time_scale"], 1.0);
  for (const char* list : {"panels", "buttons", "texts"}) EXPECT_TRUE(report["ui"][list].is_array()) << list;
  // Compares the whole object, so a counter added to the report makes this fail until it is listed
  // here too.
  EXPECT_EQ(report["adverts"], (json{{"interstitials", 0}, {"rewarded_requested", 0}, {"rewarded_completed", 0}}));
  EXPECT_EQ(report["device"]["opened_urls"], json::array());
  EXPECT_EQ(report["device"]["clipboard"], "");
  EXPECT_FALSE(report["device"]["quit_requested"].get<bool>());
}

TEST_F(Program, ATapOnAButtonNotOnScreenExitsWithStatusTwoNamingTheEntry) {
  const auto script = dir_ / "tap.json";
  // The back key is there to give the failing tap an index other than 0: entries are counted from
  // 0, so the tap is entry 1 in the message. It has no "within", so it fails at its own frame
  // instead of waiting for the button.
  std::ofstream(script) << R"([{"frame": 1, "key": "back"}, {"frame": 3, "tap": "NoSuchButton"}])";
  const auto r = RunProgram({"--headless", "--scene", "level1", "--frames", "60", "--input", script.string(),
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("entry 1: no visible button \"NoSuchButton\" to tap at frame 3"), std::string::npos)
      << r.output;
  // Frames 0 to 3 were stepped, which makes 4 of the 60 asked for. The report is written although
  // the status is 2, so a failed script can still be looked into.
  EXPECT_EQ(ReadReport()["frames"], 4) << "the run stops after the frame of the failed tap";
}

// Two kills are needed to leave the tutorial: the demonstration's, and one made by the player's
// own pull. Only then may the scene change and the flag be stored, in that one run.
TEST_F(Program, TheTutorialsDemonstrationThenThePlayersOwnKillOpenTheBattleAndStoreTheFlag) {
  // The hand's kill comes by itself; at frame 400 the player pulls 7 units back and 2 down.
  const auto r = RunProgram({"--headless", "--scene", "Tutorial", "--frames", "700", "--seed", "1", "--input",
                             std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/tutorial_kill.json",
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  EXPECT_EQ(report["scene"], "level1");
  EXPECT_EQ(report["prefs"]["tutorial_is_completed"], 1);
  const auto& history = report["scene_history"];
  // Exactly two entries, so the tutorial was neither restarted nor entered again after the battle
  // opened.
  ASSERT_EQ(history.size(), 2u) << history.dump();
  EXPECT_EQ(history[0]["scene"], "Tutorial");
  EXPECT_EQ(history[1]["scene"], "level1");
  // The shot's flight, then "Excellent!" for two seconds.
  EXPECT_GT(history[1]["frame"].get<int>(), 406 + 120);
}

// Seed 1: the hand's demonstration kills with headshots until the player's own kill about frame
// 1300; then a battle, lost and declined, folds the run's statistics into the save.
TEST_F(Program, TheTutorialsShotsCountInNoStatisticOrStreak) {
  std::ifstream lesson(std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/tutorial_kill.json");
  json script = json::parse(lesson);
  // Moves the whole lesson 900 frames later, so the pull at frame 400 comes at 1300 and the
  // demonstration has time to score several headshots first. The gaps between the entries stay as
  // they were, which keeps the aim the same.
  for (auto& entry : script) entry["frame"] = entry["frame"].get<int>() + 900;
  // The game over comes at a frame that is hard to foretell, so the tap waits for the button from
  // frame 1500 on. The window is longer than the rest of the 3900 frames, so it does not run out
  // before the run ends.
  script.push_back({{"frame", 1500}, {"tap", "NoThanks"}, {"within", 3000}});
  std::ofstream(dir_ / "script.json") << script.dump();
  const auto r = RunProgram({"--headless", "--scene", "Tutorial", "--frames", "3900", "--seed", "1", "--input",
                             (dir_ / "script.json").string(), "--data-dir", (dir_ / "data").string(), "--report",
                             (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  const auto& prefs = report["prefs"];
  ASSERT_EQ(prefs.value("tutorial_is_completed", 0), 1);
  // The totals below are written when a battle is folded into the save. Without this check a run
  // that never got that far would be hard to tell from one that counted nothing.
  ASSERT_EQ(prefs.value("total_deaths", 0), 1) << "the battle after the lesson was folded in";
  for (const char* total : {"total_headshots_combo", "total_headshots_count", "total_number_of_hits", "total_kills"}) {
    // The default is -1 and not 0, so a total that was not stored at all fails here instead of
    // passing as a zero.
    EXPECT_EQ(prefs.value(total, -1), 0) << total;
  }
}

TEST_F(Program, SkipLeavesTheTutorialForTheBattleAndCountsItAsDone) {
  const auto script = dir_ / "skip.json";
  // The button may be slow to appear, so the tap can land at any frame from 30 up to 60, where the
  // run ends.
  std::ofstream(script) << R"([{"frame": 30, "tap": "Skip", "within": 30}])";
  const auto r = RunProgram({"--headless", "--scene", "Tutorial", "--frames", "60", "--input", script.string(),
                             "--data-dir", (dir_ / "data").string(), "--report", (dir_ / "r.json").string()});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  EXPECT_EQ(report["scene"], "level1");
  // Skipping stores the same flag as finishing the lesson.
  EXPECT_EQ(report["prefs"]["tutorial_is_completed"], 1);
  EXPECT_EQ(report["scene_history"].size(), 2u);
}

TEST_F(Program, AMalformedInputScriptExitsWithStatusTwo) {
  const auto script = dir_ / "bad.json";
  // The entry is complete but for its phase: "pressed" is not one of the words for a touch, such
  // as "began". The script must be refused as a whole and the message must point at the entry.
  std::ofstream(script) << R"([{"frame": 1, "finger": 0, "phase": "pressed", "x": 1, "y": 2}])";
  const auto r = RunProgram({"--headless", "--frames", "5", "--input", script.string(), "--data-dir",
                             (dir_ / "data").string()});
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("entry"), std::string::npos) << r.output;
}

// Tells whether the report lists a button of exactly this name; an empty list gives false.
bool HasButton(const json& report, const std::string& name) {
  const auto& buttons = report["ui"]["buttons"];
  return std::any_of(buttons.begin(), buttons.end(), [&](const json& b) { return b["name"] == name; });
}

struct ShareCase {
  const char* name;
  const char* lang;
  const char* clipboard;
};
void PrintTo(const ShareCase& c, std::ostream* out) { *out << c.name; }

// Runs the same share in each language of the table; the language is forced by a flag, so the
// machine's own setting does not matter.
class ShareFromTheMenu : public Program, public ::testing::WithParamInterface<ShareCase> {};

// The record in the save is stored as 40 and 2, and both languages' texts must show the sum, 42.
// The clipboard is read from the report, and the picture from the data folder.
TEST_P(ShareFromTheMenu, CopiesTheRecordInTheLanguageAndSavesAPngInTheDataFolder) {
  SeedSave(dir_ / "data" / "prefs.db", R"(
      CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, str_value TEXT,
                         CHECK ((int_value IS NULL) <> (str_value IS NULL))) STRICT;
      INSERT INTO prefs(key, int_value) VALUES ('b_qar', 40), ('b_qar_k', 2);)");
  const auto r = RunMenu(R"([{"frame": 2, "tap": "Share", "within": 20}])", {"--lang", GetParam().lang});
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(ReadReport()["device"]["clipboard"], GetParam().clipboard);
  const fs::path picture = dir_ / "data" / "Fletchmoor2-share.png";
  ASSERT_TRUE(fs::exists(picture));
  // The shared picture has the size of the default screen, as no --window is passed.
  EXPECT_EQ(PngSize(picture), std::pair(1920, 1080));
}

// The texts are compared whole, so the spaces before the line breaks and the order of link and tag
// are part of what is checked.
INSTANTIATE_TEST_SUITE_P(
    Languages, ShareFromTheMenu,
    ::testing::Values(ShareCase{"English", "en",
                                "My record in game #Fletchmoor2 is 42 \nTry to beat it! \nhttps://www.kesto.games/fletchmoor2"},
                      ShareCase{"Russian", "ru",
                                "Fletchmoor 2 – отличная игра!\nМой рекорд 42! \nhttps://www.kesto.games/fletchmoor2 "
                                "\n#Fletchmoor2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Program, TheMenusPrivacyButtonOpensThePolicyPage) {
  // Two taps: the first opens the panel that holds the second button. The first may wait up to 20
  // frames for the menu, so the second, fixed at frame 4, relies on the panel being there by then.
  const auto r = RunMenu(R"([{"frame": 2, "tap": "Privacy", "within": 20}, {"frame": 4, "tap": "PrivacyPolicy"}])");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(ReadReport()["device"]["opened_urls"], json::array({"https://www.kesto.games/private-policy.html"}));
}

// The first run earns the reward on an empty save; the second, with no input, shows that the visit
// was remembered. The balance staying at 999 means that starting again does not pay a second time.
TEST_F(Program, ASisterAppsVisitPaysAndTheNextRunOffersTheNextApp) {
  const auto first = RunMenu(R"([{"frame": 2, "tap": "app1_bt", "within": 20}])");
  ASSERT_EQ(first.status, 0) << first.output;
  const json visited = ReadReport();
  EXPECT_EQ(visited["device"]["opened_urls"], json::array({"market://details?id=com.kesto.Norvane"}));
  EXPECT_EQ(visited["prefs"]["money_count"], 999);
  EXPECT_EQ(visited["prefs"]["Norvane"], 1);
  // The visited app's button goes away in the same run, so it can't be tapped again for more
  // coins.
  EXPECT_FALSE(HasButton(visited, "app1_bt"));

  const auto second = RunMenu("[]");
  ASSERT_EQ(second.status, 0) << second.output;
  const json next = ReadReport();
  EXPECT_TRUE(HasButton(next, "app2_bt")) << next["ui"]["buttons"].dump();
  EXPECT_FALSE(HasButton(next, "app1_bt"));
  EXPECT_EQ(next["prefs"]["money_count"], 999);
}

TEST_F(Program, AHeadlessRunNeverFetchesTheSwitchDocument) {
  testsupport::LoopbackHttpServer server(testsupport::LoopbackHttpServer::Response(200, R"({"fields":[]})"));
  // The same port over https: only the headless web's refusal keeps the game away from it.
  std::string url = server.Url("/CheckValue.json");
  url.replace(0, 4, "https");
  const auto r = RunMenu("[]", {"--switches-url", url});
  ASSERT_EQ(r.status, 0) << r.output;
  // Counts connections and not requests: the server does not speak TLS, so a fetch over https
  // would fail before a request arrived, yet it would still show up as a connection.
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_FALSE(ReadReport()["prefs"].contains("DateCheckValue"));
  EXPECT_FALSE(fs::exists(dir_ / "data" / "CheckValue.json"));
}

// The duel as two players play it, fingers 0 and 1 on the two halves of the screen: the left one
// takes slot 1's poison arrows and aims at the head, the right one into the ground (the script
// was fitted to seed 7, as the right player comes back at random heights).
class DuelProgram : public Program {
 protected:
  void SetUp() override {
    // The base version has to come first, since it makes dir_, which the paths below are built on.
    Program::SetUp();
    // Two equal saves: "data" is played, "baseline" is opened without playing, and the two are
    // compared afterwards to see what a duel changes.
    for (const char* run : {"data", "baseline"}) {
      fs::create_directories(dir_ / run);
      auto save = engine::PrefsStore::Open((dir_ / run / "prefs.db").string());
      save->SetInts({{"weapon_slots_1", 3}, {"weapon_count_3", 5}});
    }
  }
  // The seed is fixed here because the script fits no other. Each call overwrites r.json, so take
  // a report before the next run.
  testsupport::ProgramResult RunDuel(int frames, const std::string& script, const char* data = "data") {
    return RunProgram({"--headless", "--scene", "TwoPlayers", "--frames", std::to_string(frames), "--seed", "7",
                       "--input", script, "--data-dir", (dir_ / data).string(), "--report", (dir_ / "r.json").string()});
  }
  std::string Script() const { return std::string(FLETCHMOOR_SOURCE_DIR) + "/tests/app/scripts/duel_two_fingers.json"; }
};

TEST_F(DuelProgram, BothPlayersShotsFlyInOneFrameEachFromItsOwnSide) {
  // The run stops at 45 frames, while both arrows are still in the air; later they would be stuck
  // or gone.
  const auto r = RunDuel(45, Script());
  ASSERT_EQ(r.status, 0) << r.output;
  const auto projectiles = ReadReport()["battle"]["projectiles"];
  ASSERT_EQ(projectiles.size(), 2u) << projectiles.dump();
  std::vector<std::string> kinds;
  for (const auto& p : projectiles) {
    EXPECT_FALSE(p["stuck"].get<bool>());
    // In the duel both sides' arrows carry this tag, so it can't tell the players apart; the sign
    // of x and the kind do that.
    EXPECT_EQ(p["tag"], "e_arrow");
    kinds.push_back(p["kind"]);
  }
  // The halves meet at x = 0, so arrows on opposite sides give a negative product, whichever of
  // them is listed first.
  EXPECT_LT(projectiles[0]["x"].get<float>() * projectiles[1]["x"].get<float>(), 0);
  // Sorted because the test does not depend on which player's arrow is listed first.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<std::string>{"arrow_0", "arrow_3"}));
}

TEST_F(DuelProgram, TheDuelEndsWithTheWinnerAndLeavesTheSaveAsItWas) {
  const auto r = RunDuel(1000, Script());
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  const auto& duel = report["duel"];
  EXPECT_EQ(duel["result"], "Player 1 wins!");
  const auto& left = duel["players"][0];
  const auto& right = duel["players"][1];
  EXPECT_EQ(right["hearts"], 0);
  // The right player loses one heart with each death, so three deaths leave none and end the duel.
  EXPECT_EQ(right["deaths"], 3);
  EXPECT_FALSE(right["alive"].get<bool>());
  // Never hit, and one of its arrows took a bonus heart on the way.
  EXPECT_EQ(left["deaths"], 0);
  EXPECT_EQ(left["hearts"], 4);
  EXPECT_TRUE(left["alive"].get<bool>());
  const auto& panels = report["ui"]["panels"];
  EXPECT_NE(std::find(panels.begin(), panels.end(), "game_over"), panels.end()) << panels.dump();
  std::vector<std::string> buttons;
  for (const auto& b : report["ui"]["buttons"]) buttons.push_back(b["name"]);
  // Compares the whole list: under the game-over panel the battle's own buttons must not be on
  // screen.
  EXPECT_EQ(buttons, (std::vector<std::string>{"DuelRestart", "DuelMenu"}));

  // The same save opened for a moment and not played holds the same keys and values.
  std::ofstream(dir_ / "none.json") << "[]";
  // A run writes some keys of its own even when nothing is played, so the duel's save is compared
  // with this idle run's and not with the two seeded keys.
  const auto idle = RunDuel(2, (dir_ / "none.json").string(), "baseline");
  ASSERT_EQ(idle.status, 0) << idle.output;
  EXPECT_EQ(report["prefs"], ReadReport()["prefs"]);
  // The left player used slot 1's arrows, yet the stock is still the seeded 5: a duel does not
  // spend the save's arrows.
  EXPECT_EQ(report["prefs"]["weapon_count_3"], 5);
}

TEST_F(DuelProgram, ThePauseMenuRestartsTheDuelAndLeavesForTheMenu) {
  std::ofstream(dir_ / "pause.json")
      // Each way out shows an interstitial first, closed here.
      << R"([{"frame": 5, "tap": "Pause"}, {"frame": 10, "tap": "PauseRestart"}, {"frame": 12, "tap": "AdvertClose", "within": 120},
             {"frame": 20, "tap": "Pause"}, {"frame": 25, "tap": "PauseMenu"}, {"frame": 27, "tap": "AdvertClose", "within": 120}])";
  // The 200 frames leave room for both adverts, each of which may take up to 120 frames to show
  // its close button.
  const auto r = RunDuel(200, (dir_ / "pause.json").string());
  ASSERT_EQ(r.status, 0) << r.output;
  const auto report = ReadReport();
  std::vector<std::string> scenes;
  for (const auto& entry : report["scene_history"]) scenes.push_back(entry["scene"]);
  // A restart opens the scene again and so adds a second "TwoPlayers" entry; the way to the menu
  // then adds the third.
  EXPECT_EQ(scenes, (std::vector<std::string>{"TwoPlayers", "TwoPlayers", "level0"}));
  // Both ways out start from a paused game, so this checks that the pause does not follow the
  // player into the next scene.
  EXPECT_EQ(report["time_scale"], 1.0);
}

}  // namespace
