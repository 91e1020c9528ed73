#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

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

}  // namespace
