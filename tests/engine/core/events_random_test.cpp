/*
 * Exercises an event's list of handlers and the seeded random source. The event tests add and
 * remove handlers, keyed by an owner's address, and read the effect from captured sums. The random
 * tests seed first, because the generator is used through static calls and keeps its state between
 * them.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/event.hpp"
#include "engine/core/random.hpp"

namespace engine {
namespace {

TEST(Events, HandlerMayRemoveItselfWhileRaisedAndOthersStillRun) {
  Event<int> event;
  int a = 0, b = 0, c = 0;
  // Only the addresses serve as keys, so the values stay unset.
  int owner_a, owner_b, owner_c;
  event.Add(&owner_a, [&](int v) { a += v; event.Remove(&owner_a); });
  event.Add(&owner_b, [&](int v) { b += v; });
  event.Add(&owner_c, [&](int v) {
    c += v;
    // The factor of 100 tells this handler from the removed one: raising 2 leaves a at 2, and
    // raising 1 then makes it 102.
    event.Add(&owner_a, [&](int w) { a += 100 * w; });  // joins from the next raise
  });
  event.Raise(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 2);
  event.Remove(&owner_c);
  event.Raise(1);
  EXPECT_EQ(a, 102);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(Events, RaisingWithNoSubscriberDoesNothing) {
  Event<> event;
  EXPECT_FALSE(event.HasSubscribers());
  event.Raise();
  int owner;
  event.Add(&owner, [] {});
  event.Remove(&owner);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(RandomSource, IntegerRangesExcludeTheTopFloatRangesIncludeBothEnds) {
  Random::Seed(7);
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[Random::Range(0, 3)];
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.count(3), 0u);
  // An empty range gives its lower bound, though the top is otherwise excluded.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 2000; ++i) {
    const float f = Random::Range(-1.5f, 1.5f);
    EXPECT_GE(f, -1.5f);
    EXPECT_LE(f, 1.5f);
  }
}

TEST(RandomSource, SameSeedSameSequence) {
  Random::Seed(42);
  const float a = Random::Value();
  const int b = Random::Range(0, 1000);
  // Draws must repeat in the same order after reseeding, since each one advances the sequence.
  Random::Seed(42);
  EXPECT_EQ(Random::Value(), a);
  EXPECT_EQ(Random::Range(0, 1000), b);
}

}  // namespace
}  // namespace engine
