/*
 * Checks how ParseOptions turns an argument list into settings, or into an error text that says
 * what is wrong. The lists are passed without a program name in front. Two plain tests look at
 * accepted lines, where the error is empty and the options hold the values. The table of BadLine
 * rows drives one test body over refused lines, where just the error is looked at.
 */
#include <gtest/gtest.h>

#include "app/options.hpp"

namespace app {
namespace {

TEST(Options, ReadsEveryFlag) {
  const ParseResult r = ParseOptions({"--scene", "level1", "--window", "800x600", "--fullscreen",
                                      "--data-dir", "/tmp/x", "--seed", "9", "--headless",
                                      "--frames", "30", "--input", "in.json", "--screenshot",
                                      "s.png", "--report", "r.json", "--region", "RU", "--lang", "ru",
                                      "--switches-url", "https://example.com/CheckValue.json", "--spawned", "40"});
  // An empty error is the sign of success, so it is asserted first: the fields mean little after a
  // refused line.
  ASSERT_EQ(r.error, "");
  const Options& o = r.options;
  EXPECT_EQ(o.scene, "level1");
  EXPECT_EQ(o.window_width, 800);
  EXPECT_EQ(o.window_height, 600);
  EXPECT_TRUE(o.window_given);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.data_dir, "/tmp/x");
  EXPECT_EQ(o.seed, 9u);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.input_script, "in.json");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.report, "r.json");
  EXPECT_EQ(o.region, "RU");
  EXPECT_EQ(o.lang, "ru");
  EXPECT_EQ(o.switches_url, "https://example.com/CheckValue.json");
  EXPECT_EQ(o.spawned, 40);
}

// A size by itself can't tell a default from one the user typed, so window_given carries that;
// with no --window it must stay false.
TEST(Options, KnowsWhetherTheWindowSizeWasGiven) {
  const ParseResult r = ParseOptions({"--headless", "--frames", "3"});
  ASSERT_EQ(r.error, "");
  EXPECT_FALSE(r.options.window_given);
}

struct BadLine {
  const char* name;
  std::vector<std::string> args;
  // Looked for inside the error, so a row must not leave it empty: an empty string is found in any
  // text, even an empty error.
  std::string message_part;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in BadLine's namespace;
// without it a failing case prints the struct's raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class BadCommandLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLines, AreRejectedWithAClearMessage) {
  const ParseResult r = ParseOptions(GetParam().args);
  EXPECT_NE(r.error.find(GetParam().message_part), std::string::npos) << r.error;
}

// The lambda's names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLines,
    ::testing::Values(BadLine{"UnknownFlag", {"--no-such-flag"}, "unknown option '--no-such-flag'"},
                      BadLine{"FramesWithoutValue", {"--frames"}, "--frames needs a value"},
                      BadLine{"ZeroFrames", {"--headless", "--frames", "0"}, "positive number"},
                      BadLine{"FramesNotANumber", {"--headless", "--frames", "12x"}, "positive number"},
                      BadLine{"HeadlessWithoutFrames", {"--headless"}, "--headless needs --frames N"},
                      BadLine{"WindowWithoutHeight", {"--window", "800"}, "WIDTHxHEIGHT"},
                      BadLine{"WindowTooSmall", {"--window", "10x10"}, "WIDTHxHEIGHT"},
                      BadLine{"NegativeSeed", {"--seed", "-1"}, "whole number"},
                      BadLine{"NegativeSpawned", {"--spawned", "-3"}, "count of enemies"},
                      BadLine{"SwitchesOverHttp", {"--switches-url", "http://example.com/CheckValue.json"}, "takes an https address"},
                      BadLine{"SwitchesFromAFile", {"--switches-url", "file:///etc/passwd"}, "takes an https address"},
                      BadLine{"EmptyDataDir", {"--data-dir", ""}, "--data-dir takes a folder"},
                      BadLine{"RegionName", {"--region", "Germany"}, "--region takes a region code"},
                      BadLine{"RegionWithDigitAndLetter", {"--region", "D1"}, "--region takes a region code"},
                      BadLine{"EmptyRegion", {"--region", ""}, "--region takes a region code"},
                      BadLine{"LanguageName", {"--lang", "english"}, "--lang takes a language code"},
                      BadLine{"LanguageWithRegion", {"--lang", "ru_RU"}, "--lang takes a language code"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
