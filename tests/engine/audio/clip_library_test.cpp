// The library of clips by name: lookups, groups of variants, and how misses are reported.
#include "engine/audio/clip_library.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// The samples are arbitrary; tests that use this helper care only about the name.
AudioClip Clip(const std::string& name) {
  return AudioClip::FromMono(name, {0.1f, 0.2f});
}

class ClipLibraryTest : public testing::Test {
 protected:
  // Misses and refusals are provoked on purpose. Quiet mode is global, so TearDown switches it off
  // again; warnings are still counted while it is on.
  void SetUp() override { Log::SetQuiet(true); }
  void TearDown() override { Log::SetQuiet(false); }
  ClipLibrary library;
};

TEST_F(ClipLibraryTest, FindsWhatWasAddedAndKeepsPointersStable) {
  ASSERT_TRUE(library.Add(Clip("thud")));
  const AudioClip* thud = library.Find("thud");
  ASSERT_NE(thud, nullptr);
  EXPECT_EQ(thud->Name(), "thud");
  // Enough additions to make the storage grow, which would show up as a changed pointer if clips
  // were moved. One clip plus 200 fillers gives 201.
  for (int i = 0; i < 200; ++i) library.Add(Clip("filler_" + std::to_string(i)));
  EXPECT_EQ(library.Find("thud"), thud);
  EXPECT_EQ(library.Size(), 201u);
}

TEST_F(ClipLibraryTest, UnknownNameIsNullAndLoggedOncePerName) {
  // The counter is shared by the whole process, so only differences from this value mean anything.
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
  // The second "ding" has two frames against the first one's single frame, so the frame count
  // below shows which of them was kept.
  EXPECT_FALSE(library.Add(AudioClip::FromMono("ding", {0.9f, 0.9f})));
  EXPECT_FALSE(library.Add(AudioClip::FromMono("", {0.9f})));
  EXPECT_EQ(Log::WarningCount(), before + 2);
  EXPECT_EQ(library.Find("ding"), first);
  EXPECT_EQ(first->FrameCount(), 1);
  EXPECT_EQ(library.Size(), 1u);
}

TEST_F(ClipLibraryTest, GroupIsTheNumberedVariantsInOrderUpToAGap) {
  // Variants are added out of order. The missing "cry_3" ends the group before "cry_4", "cryx_3"
  // must not fill that gap, and the bare "cry" is not a member, which leaves 0, 1 and 2.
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
  const int before = Log::WarningCount();
  EXPECT_TRUE(library.FindGroup("cry").empty());
  EXPECT_TRUE(library.FindGroup("cry").empty());
  EXPECT_EQ(Log::WarningCount(), before + 1);
}

// A clip added by its recipe is made once, on its first lookup or by MakeAll, whichever comes
// first, and however many threads ask for it at once.
TEST_F(ClipLibraryTest, ARecipeIsMadeOnceWhenFirstNeeded) {
  // Atomic because the recipe may run on any of the asking threads.
  std::atomic<int> made = 0;
  auto recipe = [&made](std::string name) {
    ++made;
    return AudioClip::FromMono(std::move(name), {0.25f, 0.5f});
  };
  ASSERT_TRUE(library.Add("whoosh", recipe));
  ASSERT_TRUE(library.Add("thud", recipe));
  // Adding a recipe does not run it, yet it already counts towards the size.
  EXPECT_EQ(made, 0);
  EXPECT_EQ(library.Size(), 2u);

  // Sized in advance so each thread writes to its own slot without a lock; the slots are read only
  // after all threads are joined.
  std::vector<const AudioClip*> seen(8);
  std::vector<std::thread> askers;
  for (auto& clip : seen) askers.emplace_back([&] { clip = library.Find("whoosh"); });
  for (auto& asker : askers) asker.join();
  EXPECT_EQ(made, 1);
  for (const AudioClip* clip : seen) EXPECT_EQ(clip, seen[0]);
  EXPECT_EQ(seen[0]->Name(), "whoosh");
  EXPECT_EQ(seen[0]->FrameCount(), 2);

  library.MakeAll();
  // "whoosh" was made by the lookups, so MakeAll adds only "thud", and the lookup after it makes
  // nothing more.
  EXPECT_EQ(made, 2);
  EXPECT_EQ(library.Find("thud")->Name(), "thud");
  EXPECT_EQ(made, 2);
}

TEST_F(ClipLibraryTest, AStoppedMakeAllLeavesTheRestToTheirFirstLookup) {
  int made = 0;
  library.Add("a", [&made](std::string name) { ++made; return AudioClip::FromMono(std::move(name), {0.1f}); });
  // The flag is already set when MakeAll starts, so no recipe runs, but the clip can still be made
  // by a later lookup.
  const BackgroundTask::StopFlag stop{true};
  library.MakeAll(&stop);
  EXPECT_EQ(made, 0);
  EXPECT_NE(library.Find("a"), nullptr);
  EXPECT_EQ(made, 1);
}

TEST_F(ClipLibraryTest, ARecipeUnderATakenNameIsRefusedAndNeverRun) {
  ASSERT_TRUE(library.Add(Clip("ding")));
  const AudioClip* first = library.Find("ding");
  bool ran = false;
  const int before = Log::WarningCount();
  EXPECT_FALSE(library.Add("ding", [&ran](std::string name) { ran = true; return Clip(name); }));
  EXPECT_FALSE(library.Add("", [&ran](std::string name) { ran = true; return Clip(name); }));
  EXPECT_EQ(Log::WarningCount(), before + 2);
  // Making everything that is left shows that the refused recipes were not kept for later.
  library.MakeAll();
  EXPECT_FALSE(ran);
  EXPECT_EQ(library.Find("ding"), first);
}

}  // namespace
}  // namespace engine
