/*
 * Runs DecodeUtf8 over a table of byte strings and compares the code points, malformed input
 * included.
 */
#include "engine/render/utf8.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
namespace {

struct Utf8Case {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, Decodes) {
  EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// Each undecodable byte yields its own U+FFFD and decoding resumes at the next: C0 AF gives two,
// ED A0 80 three. "a\x80" and "b" are separate literals because a hex escape would swallow the b.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8,
    testing::Values(Utf8Case{"Ascii", "Hi!", U"Hi!"},
                    Utf8Case{"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8", U"\u041F\u0440\u0438"},
                    Utf8Case{"FourBytes", "\xF0\x9F\x8E\xAF", U"\U0001F3AF"},
                    Utf8Case{"StrayContinuation",
                             "a\x80"
                             "b",
                             U"a\uFFFDb"},
                    Utf8Case{"TruncatedAtEnd", "a\xD0", U"a\uFFFD"},
                    Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
