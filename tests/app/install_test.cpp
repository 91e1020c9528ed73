// `cmake --install` of this build into a fresh prefix: the program, its font, the icons at every
// size and as SVG, the menu entry and the metadata land where a desktop looks for them, the
// validators accept what was installed, and the installed program runs headless drawing with
// the font from its own prefix.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/storage/temp_dir.hpp"
#include "support/png_size.hpp"
#include "support/run_program.hpp"

namespace {
namespace fs = std::filesystem;
using testsupport::PngSize;
using testsupport::RunCommand;

// Installs the build once into a temporary prefix and lets the tests inspect the tree it leaves.
// The suite's setup runs the install and keeps its result in static members; SetUp then checks
// that result before each test, so a failed install is reported with its output instead of as
// missing files. The tests look up icons, menu entry and metadata by the application id, and the
// last one starts the installed program itself.
const std::string kAppId = FLETCHMOOR_APP_ID;

class Install : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder must exist before the install command is built, because Prefix() reads dir_.
    dir_ = new engine::fixtures::TempDir();
    install_ = new testsupport::ProgramResult(RunCommand(
        {FLETCHMOOR_CMAKE, "--install", FLETCHMOOR_BUILD_DIR, "--prefix", Prefix().string()}));
  }
  static void TearDownTestSuite() {
    delete install_;
    delete dir_;
  }
  void SetUp() override { ASSERT_EQ(install_->status, 0) << install_->output; }
  static fs::path Prefix() { return dir_->path() / "prefix"; }

  static engine::fixtures::TempDir* dir_;
  static testsupport::ProgramResult* install_;
};
engine::fixtures::TempDir* Install::dir_ = nullptr;
testsupport::ProgramResult* Install::install_ = nullptr;

TEST_F(Install, PutsTheIconsAtEverySizeAndAsSvg) {
  // The same sizes as kSizes in src/tools/render_icons.cpp; a size added there is not checked
  // until it is added here too.
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string edge = std::to_string(size);
    const fs::path png = Prefix() / "share/icons/hicolor" / (edge + "x" + edge) / "apps" / (kAppId + ".png");
    EXPECT_EQ(PngSize(png), std::make_pair(size, size)) << png;
  }
  const std::string svg =
      engine::fixtures::ReadBytes(Prefix() / "share/icons/hicolor/scalable/apps" / (kAppId + ".svg"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("<polygon"), std::string::npos) << "the SVG has none of the art's shapes";
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

TEST_F(Install, TheMenuEntryAndTheMetadataPassTheirValidators) {
  const fs::path desktop = Prefix() / "share/applications" / (kAppId + ".desktop");
  const fs::path metainfo = Prefix() / "share/metainfo" / (kAppId + ".metainfo.xml");
  ASSERT_TRUE(fs::exists(desktop));
  ASSERT_TRUE(fs::exists(metainfo));
  const std::string entry = engine::fixtures::ReadBytes(desktop);
  // The newlines on both sides make this match a whole line: an Exec with extra arguments, or a
  // TryExec line, would not pass for it.
  EXPECT_NE(entry.find("\nExec=fletchmoor\n"), std::string::npos) << "the entry does not start the installed program";
  EXPECT_NE(entry.find("\nIcon=" + kAppId + "\n"), std::string::npos);
  const auto entry_check = RunCommand({"desktop-file-validate", desktop.string()});
  EXPECT_EQ(entry_check.status, 0) << "desktop-file-validate (./test.sh installs it): " << entry_check.output;
  // The validator can print warnings and still exit with 0, so its output must be empty as well.
  EXPECT_TRUE(entry_check.output.empty()) << entry_check.output;
  // --no-net keeps the result independent of a network connection.
  const auto metadata_check = RunCommand({"appstreamcli", "validate", "--no-net", metainfo.string()});
  EXPECT_EQ(metadata_check.status, 0) << "appstreamcli (./test.sh installs it): " << metadata_check.output;
}

TEST_F(Install, TheInstalledProgramRunsHeadlessWithTheFontFromItsPrefix) {
  const fs::path font = Prefix() / "share/fletchmoor2/fonts/DejaVuSans.ttf";
  ASSERT_TRUE(fs::exists(font));
  const fs::path report = dir_->path() / "r.json";
  // Save data and report go beside the prefix, not into it, so the installed tree stays as the
  // install left it.
  const auto run = RunCommand({(Prefix() / "bin/fletchmoor").string(), "--headless", "--frames", "30",
                               "--data-dir", (dir_->path() / "data").string(), "--report", report.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(report);
  const nlohmann::json r = nlohmann::json::parse(in);
  // Comparing the full path shows which copy of the font was used; canonical() resolves symbolic
  // links, so the report has to name the resolved path.
  EXPECT_EQ(r["render"]["font"], fs::canonical(font).string());
}

}  // namespace
