/*
 * Runs the enemy spawner with templates that make empty, named objects, so what it sends can be
 * read off by kind, place and time. Deaths are reported by raising E_dead::OnEnemyDead, and the
 * level controller's isPlayerDead flag holds spawning back. Tests of timing tick the world; tests
 * of the mix set the spawner's counters, call its spawn methods directly and then Collect. The
 * last three test SpawnPosition alone, whose static fields carry over from call to call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/battle/E_dead.hpp"
#include "game/enemies/EnemySpawner.hpp"
#include "game/enemies/SpawnPosition.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "support/frame_time.hpp"

namespace game {
namespace {
using engine::Vec2;

struct Spawned {
  std::string kind;
  Vec2 at;
  float when;
};

class Spawner : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::Seed(11);
    Player_statistics::total_kills = 0;
    // A nonzero start makes it visible when the first kill resets the count to 0.
    GlobalVariables::deaths_from_first_enemy_count = 3;
    engine::GameObject& level = world.CreateObject("level");
    controller = &level.AddComponent<SingleGameController_1>();
    world.Instantiate([&](engine::World& w) -> engine::GameObject& {
      engine::GameObject& root = w.CreateObject("spawner");
      spawner = &root.AddComponent<EnemySpawner>();
      // Each slot is filled with a recorder named after its kind. The first pair is spelled out so
      // the list has a type; the braces after it convert to that type.
      for (auto [slot, kind] :
           {std::pair{&spawner->archer, "archer"}, {&spawner->archer_with_helmet, "helmet"},
            {&spawner->archer_with_apple, "apple"}, {&spawner->archer_with_helmet_2, "helmet_2"},
            {&spawner->archer_with_helmet_3, "helmet_3"}, {&spawner->spearman, "spearman"},
            {&spawner->spearman_with_helmet, "spearman_helmet"}, {&spawner->mage, "mage"},
            {&spawner->mage_wist_shield, "mage_wist_shield"}, {&spawner->mage_teleport, "mage_teleport"},
            {&spawner->mage_two_fireballs, "mage_two_fireballs"}, {&spawner->ice_mage, "ice_mage"},
            {&spawner->swordsman, "swordsman"}}) {
        *slot = Recorder(kind);
      }
      return root;
    });
  }
  void TearDown() override { GlobalVariables::deaths_from_first_enemy_count = 0; }

  engine::ObjectTemplate Recorder(const char* kind) {
    return [this, kind](engine::World& w) -> engine::GameObject& {
      engine::GameObject& enemy = w.CreateObject(kind);
      pending.push_back(&enemy);
      return enemy;
    };
  }
  // Positions are only known once the spawner has placed the new object.
  void Collect() {
    for (auto& ref : pending) {
      if (ref) spawned.push_back({ref->name, ref->transform().position().xy(), world.time().time});
    }
    pending.clear();
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) {
      world.Tick(kFrame);
      Collect();
    }
  }

  engine::World world;
  SingleGameController_1* controller = nullptr;
  EnemySpawner* spawner = nullptr;
  std::vector<engine::Ref<engine::GameObject>> pending;
  std::vector<Spawned> spawned;
};

TEST_F(Spawner, TheFirstEnemyIsAPlainArcherOnTheGroundAtTheRightEdge) {
  Seconds(0.1f);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0].kind, "archer");
  EXPECT_EQ(spawned[0].at, (Vec2{18, -9.74f}));
  EXPECT_EQ(spawner->spawned_enemy_count, 1);
  // A width-to-height ratio of 1.37, narrower than 16:9, brings the first place in from x 18 to
  // 15.
  SpawnPosition::Init(1.37f);
  EXPECT_EQ(SpawnPosition::GetFirstSpawnPos(), (Vec2{15, -9.74f}));
}

TEST_F(Spawner, GoesFromOneAtATimeToTwoAtATime) {
  Seconds(0.1f);
  // The switch differs from run to run of the spawner within 5 to 9, so the loop below follows the
  // value and not a fixed count.
  const int pairs_from = spawner->two_enemies_spawn_start_value;
  ASSERT_GE(pairs_from, 5);
  ASSERT_LE(pairs_from, 9);
  // One archer per reported death, 0 to 0.2 s later, until the count reaches the switch.
  while (spawner->spawned_enemy_count < pairs_from) {
    const size_t before = spawned.size();
    const float died = world.time().time;
    E_dead::OnEnemyDead.Raise();
    Seconds(0.25f);
    ASSERT_EQ(spawned.size(), before + 1);
    EXPECT_LE(spawned.back().when - died, 0.2f + kFrame);
    EXPECT_EQ(spawned.back().kind, "archer");
  }
  EXPECT_TRUE(controller->firs_enemy_was_killed);
  EXPECT_EQ(GlobalVariables::deaths_from_first_enemy_count, 0);
  // At the switch a death brings one enemy at once and one 1 to 3 s later.
  const size_t before = spawned.size();
  const float died = world.time().time;
  E_dead::OnEnemyDead.Raise();
  Seconds(0.05f);
  EXPECT_EQ(spawned.size(), before + 1);
  EXPECT_TRUE(spawner->we_start_spawn_second_enemy);
  // With the 0.05 s above this makes 3.05 s, just past the longest delay of 3 s.
  Seconds(3);
  ASSERT_EQ(spawned.size(), before + 2);
  EXPECT_GE(spawned.back().when - died, 1.0f);
  EXPECT_LE(spawned.back().when - died, 3.0f + kFrame);
  // From then on each death brings one replacement.
  E_dead::OnEnemyDead.Raise();
  Seconds(3.1f);
  EXPECT_EQ(spawned.size(), before + 3);
}

TEST_F(Spawner, DeathsWhileThePlayerIsDeadWaitForTheContinueAndBringOneEnemy) {
  Seconds(0.1f);
  controller->isPlayerDead = true;
  E_dead::OnEnemyDead.Raise();
  E_dead::OnEnemyDead.Raise();
  Seconds(4);
  EXPECT_EQ(spawned.size(), 1u);
  EXPECT_TRUE(spawner->cancel_invoke_spawn_enemy);
  controller->isPlayerDead = false;
  engine::GameObject& new_player = world.CreateObject("player");
  spawner->ContinueSpawnAfterResurrectPlayer(new_player);
  Seconds(4);
  // Two deaths were reported, yet the total goes from 1 to 2: what is held back is remembered as a
  // flag, not as a count.
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_FALSE(spawner->cancel_invoke_spawn_enemy);
}

TEST_F(Spawner, SwordsmenStartAtTheirCountAndComeEveryFiveToFourteenSeconds) {
  Seconds(0.1f);
  // This is the count at which swordsmen begin; with 2, the first replacement reaches it.
  spawner->test = 2;
  E_dead::OnEnemyDead.Raise();
  Seconds(0.3f);
  ASSERT_TRUE(spawner->we_can_spawn_swordsmans);
  ASSERT_EQ(spawner->spawned_enemy_count, 2);
  const float threshold_reached = spawned.back().when;
  // Two gaps of at most 14 s take 28 s, so 30 s is sure to hold two swordsmen, and with the
  // starting time that makes the three entries asserted below.
  Seconds(30);
  std::vector<float> times{threshold_reached};
  for (const Spawned& s : spawned) {
    if (s.kind == "swordsman") {
      times.push_back(s.when);
      EXPECT_EQ(s.at, (Vec2{30, -9.75f}));
    }
  }
  // The first comes 5 to 14 s after the count is reached, each next one as long after the last.
  ASSERT_GE(times.size(), 3u);
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 5.0f - kFrame);
    EXPECT_LE(times[i] - times[i - 1], 14.0f + kFrame);
  }
}

bool IsMage(const std::string& kind) { return kind.find("mage") != std::string::npos; }

TEST_F(Spawner, MoreThanTenArchersInARowBringAMageOnceMagesMayCome) {
  Seconds(0.1f);
  const int mages_from = spawner->mages_spawn_start_value;
  for (int i = 0; i < 20; ++i) {
    // A spawn changes both counters, so they are set again before each draw. No frame runs here,
    // hence the Collect by hand.
    spawner->spawned_enemy_count = mages_from + 1;
    spawner->archers_count = 11;
    spawner->SpawnEnemy();
    Collect();
    EXPECT_EQ(spawned.back().kind, "mage");
    EXPECT_EQ(spawner->archers_count, 0);
  }
  // Before that count no number of archers brings a mage.
  for (int i = 0; i < 20; ++i) {
    spawner->spawned_enemy_count = mages_from;
    spawner->archers_count = 11;
    spawner->SpawnEnemy();
    Collect();
    EXPECT_FALSE(IsMage(spawned.back().kind)) << spawned.back().kind;
  }
  // Over a long run no more than eleven archer-path enemies come in a row.
  int streak = 0, longest = 0;
  for (int i = 0; i < 600; ++i) {
    spawner->SpawnEnemy();
    Collect();
    streak = IsMage(spawned.back().kind) ? 0 : streak + 1;
    longest = std::max(longest, streak);
  }
  // After eleven in a row the counter is above ten, so the twelfth has to be a mage. The lower
  // bound of 5 shows that mages do not simply come all the time.
  EXPECT_LE(longest, 11);
  EXPECT_GE(longest, 5);
}

// The count_before is one less than the enemy's own number: 159 describes the 160th. The shares
// hold the expected fraction per kind and have to name every kind that turns up, or the test
// stops.
struct MixCase {
  std::string name;
  int count_before;
  std::map<std::string, float> shares;
  bool mage_path = false;  // else the archer path
};
void PrintTo(const MixCase& c, std::ostream* os) { *os << c.name; }

class SpawnMix : public Spawner, public ::testing::WithParamInterface<MixCase> {};

// The kinds an archer path or a mage path sends by the count, for a player at full health (no
// apples).
TEST_P(SpawnMix, FollowsTheCount) {
  const MixCase& c = GetParam();
  Seconds(0.1f);
  // Pinning the switch at 7 keeps the row with count 3 in the one-at-a-time phase.
  spawner->two_enemies_spawn_start_value = 7;
  constexpr int kDraws = 2000;
  std::map<std::string, int> seen;
  for (int i = 0; i < kDraws; ++i) {
    spawner->spawned_enemy_count = c.count_before;
    if (c.mage_path) {
      spawner->SpawnMage();
    } else {
      spawner->SpawnArcher();
    }
    Collect();
    ++seen[spawned.back().kind];
  }
  for (const auto& [kind, n] : seen) {
    ASSERT_TRUE(c.shares.contains(kind)) << kind << " at count " << c.count_before + 1;
    // With 2000 draws a share of 0.5 has a standard deviation of about 0.011, so 0.04 leaves room
    // for more than three of them.
    EXPECT_NEAR(static_cast<float>(n) / kDraws, c.shares.at(kind), 0.04f) << kind;
  }
  // The loop above catches kinds that should not come; this catches an expected kind that never
  // came.
  EXPECT_EQ(seen.size(), c.shares.size());
}

// Counts 159 and 160 sit on either side of a change: the 160th enemy is still a plain or helmeted
// archer, while the 161st is drawn from the second and third helmets and the spearmen.
INSTANTIATE_TEST_SUITE_P(
    Counts, SpawnMix,
    ::testing::Values(MixCase{"one_at_a_time", 3, {{"archer", 1.0f}}},
                      MixCase{"up_to_160", 159, {{"archer", 0.5f}, {"helmet", 0.5f}}},
                      MixCase{"from_161", 160,
                              {{"helmet_2", 0.45f}, {"helmet_3", 0.45f}, {"spearman", 0.05f}, {"spearman_helmet", 0.05f}}},
                      MixCase{"from_221", 220,
                              {{"helmet_2", 0.25f}, {"helmet_3", 0.25f}, {"spearman", 0.1f}, {"spearman_helmet", 0.4f}}}),
    [](const auto& info) { return info.param.name; });

// The special mages come from the 46th enemy on, more of them from the 66th, and every kind from
// the 86th; the special pick splits a third each between shield, ice and teleport.
constexpr bool kMage = true;
INSTANTIATE_TEST_SUITE_P(
    MageCounts, SpawnMix,
    ::testing::Values(MixCase{"mage_45", 44, {{"mage", 1.0f}}, kMage},
                      MixCase{"mage_46", 45,
                              {{"mage", 0.7f}, {"mage_wist_shield", 0.099f}, {"ice_mage", 0.099f}, {"mage_teleport", 0.102f}},
                              kMage},
                      MixCase{"mage_66", 65,
                              {{"mage", 0.5f}, {"mage_wist_shield", 0.165f}, {"ice_mage", 0.165f}, {"mage_teleport", 0.17f}},
                              kMage},
                      MixCase{"mage_86", 85,
                              {{"mage", 0.15f},
                               {"mage_wist_shield", 0.25f},
                               {"ice_mage", 0.25f},
                               {"mage_teleport", 0.3f},
                               {"mage_two_fireballs", 0.05f}},
                              kMage}),
    [](const auto& info) { return info.param.name; });

TEST_F(Spawner, NoMageOfAnyKindStandsLeftOfSix) {
  Seconds(0.1f);
  spawner->spawned_enemy_count = 100;
  for (int i = 0; i < 600; ++i) {
    i % 2 ? spawner->SpawnMage() : spawner->SpawnArcher();
    spawner->SpawnRandomMage();
  }
  Collect();
  int mages = 0;
  for (const Spawned& s : spawned) {
    if (!IsMage(s.kind)) continue;
    ++mages;
    EXPECT_GE(s.at.x, 6.0f) << s.kind;
  }
  // 600 from SpawnRandomMage and 300 from SpawnMage in the odd rounds make 900; without this floor
  // the position check could pass with no mage at all.
  EXPECT_GE(mages, 900);
}

// A battle started as if forty enemies had come: two shooting enemies at once from the start
// and the swordsman chain running.
TEST_F(Spawner, StartedAfterEarlierEnemiesRunsTheirPhasesFromTheFirstEnemy) {
  // Set before the first tick, when the spawner starts; the first enemy then counts as number 41.
  spawner->already_spawned = 40;
  Seconds(0.1f);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawner->spawned_enemy_count, 41);
  EXPECT_TRUE(spawner->we_start_spawn_second_enemy);
  EXPECT_TRUE(spawner->we_can_spawn_swordsmans);
  EXPECT_TRUE(spawner->IsInvoking("SpawnSwordsman"));
  Seconds(3);
  // 3 s covers the second shooter's delay of up to 3 s but not the 5 s a swordsman needs at least,
  // so the total is exactly 2.
  EXPECT_EQ(spawned.size(), 2u);
  EXPECT_EQ(spawner->spawned_enemy_count, 42);
}

TEST(SpawnPositions, NeighboursStandApartAndMagesNeverLeftOfSix) {
  engine::Random::Seed(5);
  SpawnPosition::Init(16.0f / 9.0f);
  for (int i = 0; i < 2000; ++i) {
    const bool mage = i % 3 == 0;
    // Read before the call, since the spacing is measured from the place used last.
    const float previous = SpawnPosition::previous_pos.x;
    const Vec2 p = SpawnPosition::GetSpawnPos(false, mage);
    if (previous >= 0 && previous <= 18) {
      EXPECT_GE(std::fabs(p.x - previous), 3.0f - 1e-4f);
    }
    if (mage) {
      EXPECT_GE(p.x, 6.0f);
    }
    EXPECT_GE(p.y, -5.0f);
    EXPECT_LE(p.y, 6.0f);
  }
  for (int i = 0; i < 500; ++i) {
    EXPECT_GE(SpawnPosition::GetSpawnPos(true, true).x, 6.0f);
    EXPECT_GE(SpawnPosition::spawn_pos.y, -12.0f);
  }
}

TEST(SpawnPositions, NextToTheRightEdgeTheNextOneGoesLeft) {
  engine::Random::Seed(3);
  SpawnPosition::Init(16.0f / 9.0f);
  for (int i = 0; i < 200; ++i) {
    // 16 + 3 would be 19, beyond the right end at 18, so the next place must lie at or below 16 -
    // 3 = 13.
    SpawnPosition::previous_pos = {16, 0};
    const float x = SpawnPosition::GetSpawnPos(false, false).x;
    EXPECT_GE(x, 0.0f);
    EXPECT_LE(x, 13.0f);
  }
}

// Whatever lower bound the last spawn left, a jump from any height in the field goes at least
// six units and stays in the field.
TEST(SpawnPositions, ATeleportJumpsAtLeastSixUnitsUpOrDown) {
  engine::Random::Seed(9);
  SpawnPosition::Init(16.0f / 9.0f);
  for (float lower : {-12.0f, -5.0f}) {
    // Steps of 0.5 are exact in binary, so the loop really ends on y = 6. The case y = 0.5 with a
    // lower bound of -5 is a telling one: six up would be 6.5, out of the field, so the jump must
    // go down to -5.5 or lower, past the bound the last spawn left.
    for (float y = -12; y <= 6; y += 0.5f) {
      SpawnPosition::min_y_pos = lower;
      const Vec2 p = SpawnPosition::GetTeleportPosForMage({10, y});
      EXPECT_EQ(p.x, 10);
      EXPECT_GE(std::fabs(p.y - y), 6.0f - 1e-4f) << "from " << y << " with the lower bound at " << lower;
      EXPECT_GE(p.y, -12.0f);
      EXPECT_LE(p.y, 6.0f);
      // The jump is stored as the previous place, so the next spawn is spaced from where the mage
      // now stands.
      EXPECT_EQ(SpawnPosition::previous_pos, p);
    }
  }
}

}  // namespace
}  // namespace game
