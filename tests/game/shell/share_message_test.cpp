/*
 * Checks the text composed for sharing: its language, and whether it tells a record. Each table
 * row gives a score, a language code and the whole expected string, so spaces and line breaks
 * count as much as words.
 */
#include <gtest/gtest.h>

#include "game/shell/My_NativeShare.hpp"

namespace game {
namespace {

constexpr const char* kLink = "https://example.com/fm2";

struct MessageCase {
  const char* name;
  // Scores of 0 and -3 give the text without a record; 5 and above, in these rows, give the one
  // that names it.
  int best_score;
  // The codes ru, uk and be give the Russian text; en and de give the English one.
  const char* language;
  const char* message;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure, not the raw bytes of the struct.
void PrintTo(const MessageCase& c, std::ostream* out) {
  *out << c.name;
}

class ShareMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ShareMessage, TellsTheRecordInThePlayersLanguage) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(My_NativeShare::ComposeMessage(c.best_score, c.language, kLink), c.message);
}

// The lambda names each test after its row, so row names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShareMessage,
    ::testing::Values(
        MessageCase{
            "EnglishRecord", 42, "en",
            "My record in game #Fletchmoor2 is 42 \nTry to beat it! \nhttps://example.com/fm2"},
        MessageCase{"EnglishNoRecord", 0, "en",
                    "Fletchmoor 2 - a great game.\nYou can find it in Google Play "
                    "\nhttps://example.com/fm2"},
        MessageCase{
            "UnknownLanguageIsEnglish", 7, "",
            "My record in game #Fletchmoor2 is 7 \nTry to beat it! \nhttps://example.com/fm2"},
        MessageCase{"GermanIsEnglish", -3, "de",
                    "Fletchmoor 2 - a great game.\nYou can find it in Google Play "
                    "\nhttps://example.com/fm2"},
        MessageCase{"RussianRecord", 1250, "ru",
                    "Fletchmoor 2 – отличная игра!\nМой рекорд 1250! \nhttps://example.com/fm2 "
                    "\n#Fletchmoor2"},
        MessageCase{"RussianNoRecord", 0, "ru",
                    "Fletchmoor 2 – отличная игра!\nЕе можно найти в Google Play "
                    "\nhttps://example.com/fm2 \n#Fletchmoor2"},
        MessageCase{"UkrainianReadsRussian", 5, "uk",
                    "Fletchmoor 2 – отличная игра!\nМой рекорд 5! \nhttps://example.com/fm2 "
                    "\n#Fletchmoor2"},
        MessageCase{"BelarusianReadsRussian", 0, "be",
                    "Fletchmoor 2 – отличная игра!\nЕе можно найти в Google Play "
                    "\nhttps://example.com/fm2 \n#Fletchmoor2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
