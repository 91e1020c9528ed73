// The library of clips by name: lookups, groups of variants, and how misses are reported.
#include "engine/audio/clip_library.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// The samples are the same for each clip, so the tests can tell these clips apart only by name.
AudioClip Clip(const std::string& name) {
  return AudioClip::FromMono(name, {0.1f, 0.2f});
}

// Misses and refusals log warnings on purpose here. Quiet mode hides them but still counts them,
// which the WarningCount checks need.
class ClipLibraryTest : public testing::Test {
 protected:
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }
  ClipLibrary library;
};

TEST_F(ClipLibraryTest, FindsWhatWasAddedAndKeepsPointersStable) {
  ASSERT_TRUE(library.Add(Clip("thud")));
  const AudioClip* thud = library.Find("thud");
  ASSERT_NE(thud, nullptr);
  EXPECT_EQ(thud->Name(), "thud");
  // Enough additions to make a plain growing array move its elements, which would leave the
  // pointer taken above dangling.
  for (int i = 0; i < 200; ++i) library.Add(Clip("filler_" + std::to_string(i)));
  EXPECT_EQ(library.Find("thud"), thud);
  EXPECT_EQ(library.Size(), 201u);
}

// A repeated miss stays silent, but each new name gets its own warning.
TEST_F(ClipLibraryTest, UnknownNameIsNullAndLoggedOncePerName) {
  const int before = Log::WarningCount();
  EXPECT_EQ(library.Find("nope"), nullptr);
  EXPECT_EQ(library.Find("nope"), nullptr);
  EXPECT_EQ(Log::WarningCount(), before + 1);
  EXPECT_EQ(library.Find("other"), nullptr);
  EXPECT_EQ(Log::WarningCount(), before + 2);
}

TEST_F(ClipLibraryTest, DuplicateOrNamelessClipsAreRefused) {
  ASSERT_TRUE(library.Add(AudioClip::FromMono("ding", {0.5f})));
  const AudioClip* first = library.Find("ding");
  const int before = Log::WarningCount();
  // The refused clip has two frames, so the frame count of 1 below proves that the first clip was
  // not overwritten.
  EXPECT_FALSE(library.Add(AudioClip::FromMono("ding", {0.9f, 0.9f})));
  EXPECT_FALSE(library.Add(AudioClip::FromMono("", {0.9f})));
  EXPECT_EQ(Log::WarningCount(), before + 2);
  EXPECT_EQ(library.Find("ding"), first);
  EXPECT_EQ(first->FrameCount(), 1);
  EXPECT_EQ(library.Size(), 1u);
}

TEST_F(ClipLibraryTest, GroupIsTheNumberedVariantsInOrderUpToAGap) {
  // Added out of order. Numbering starts at 0 and stops at the missing 3, so cry_4 is left out;
  // cryx_3 has another prefix and cry has no number.
  for (const char* name : {"cry_1", "cry_0", "cry_2", "cry_4", "cryx_3", "cry"}) {
    library.Add(Clip(name));
  }
  const std::vector<const AudioClip*> group = library.FindGroup("cry");
  ASSERT_EQ(group.size(), 3u);
  for (size_t i = 0; i < group.size(); ++i) {
    EXPECT_EQ(group[i]->Name(), ClipLibrary::GroupMemberName("cry", i));
  }
}

TEST_F(ClipLibraryTest, MissingGroupIsEmptyAndLoggedOnce) {
  library.Add(Clip("cry_1"));  // without a "cry_0" there is no group
  // Taken after Add, so that only the two group lookups can change the count.
  const int before = Log::WarningCount();
  EXPECT_TRUE(library.FindGroup("cry").empty());
  EXPECT_TRUE(library.FindGroup("cry").empty());
  EXPECT_EQ(Log::WarningCount(), before + 1);
}

}  // namespace
}  // namespace engine
