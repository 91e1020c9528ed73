#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/level_fixture.hpp"
#include "content/templates/enemy_spearman.hpp"
#include "engine/scene/render_system.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/enemies/EnemySpearmanAiming.hpp"

namespace leveltest {
namespace {

// One spearman on a ledge of the real battle, with the waves stopped.
class Spearman : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    OpenEmptyBattle();
    engine::GameObject* made =
        world.Instantiate(content::BuildEnemySpearmanTemplates().spearman, {10, -4, 0}, 0);
    aiming = made->GetComponent<game::EnemySpearmanAiming>();
    hp = made->GetComponent<game::E_hp>();
    player = level().player->GetComponentInChildren<game::PlayerHPD>(true);
  }
  // Runs for `seconds` and notes the moment of each spear that leaves the hand; undrawn, as
  // nothing here reads the picture.
  void Watch(float seconds) {
    engine::RenderSystem& render = world.System<engine::RenderSystem>();
    render.SetDrawEveryFrame(false);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      engine::GameObject* before = aiming->spearInstance.get();
      Frames(1);
      if (aiming->spearInstance && aiming->spearInstance.get() != before) releases.push_back(world.time().time);
    }
    render.SetDrawEveryFrame(true);
  }

  game::EnemySpearmanAiming* aiming = nullptr;
  game::E_hp* hp = nullptr;
  game::PlayerHPD* player = nullptr;
  // Grows over all Watch calls of a test. Frames and Seconds do not add to it.
  std::vector<float> releases;
};

// The player keeps its normal hp and never moves. Throws are asserted first, so a spearman that
// never throws is told apart from one that misses.
TEST_F(Spearman, ItsSpearsReachAnIdlePlayer) {
  const float full = player->hp;
  Watch(40);
  ASSERT_FALSE(releases.empty());
  EXPECT_LT(player->hp, full);
}

// At 40 degrees the head stops at 25 while the body reaches 40; at -70 the head stops at -25, so
// the limit holds on both sides.
TEST_F(Spearman, TheHeadFollowsTheAimOnlyTo25DegreesWhileTheBodyTurnsFully) {
  aiming->angle = 40;
  aiming->RotateHandsAndBow(40);
  EXPECT_FLOAT_EQ(aiming->head->transform().rotation(), 25);
  EXPECT_FLOAT_EQ(aiming->body->transform().rotation(), 40);
  aiming->angle = -70;
  aiming->RotateHandsAndBow(-70);
  EXPECT_FLOAT_EQ(aiming->head->transform().rotation(), -25);
}

TEST_F(Spearman, KilledDuringTheHoldItNeverThrows) {
  player->hp = 1e6f;
  while (!aiming->IsInvoking("LaunchSpear")) Frames(1);
  // Killed while LaunchSpear is still pending: death has to cancel the call, or a dead spearman
  // would throw a moment later.
  hp->TakeExplosionDamage();
  Watch(5);
  EXPECT_TRUE(releases.empty());
}

TEST_F(Spearman, FrozenBetweenReleaseAndNewSpearItsHandStaysEmptyUntilTheThaw) {
  player->hp = 1e6f;
  while (!aiming->spearInstance) Frames(1);
  // The frozen second is long enough for a new spear to appear if the freeze did not hold it back.
  // After the thaw the spear must show at once, with no frame in between.
  hp->FreezeEnemy();
  Seconds(1);
  EXPECT_FALSE(aiming->spear->activeSelf());
  hp->UnFreezeEnemy();
  EXPECT_TRUE(aiming->spear->activeSelf());
}

// A short freeze at each step of the cycle: afterwards the throws keep one rhythm, never two.
enum class FreezeAt { kWait, kTurn, kHold, kThrow };
struct FreezeCase {
  const char* name;
  FreezeAt at;
};
void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.name; }

class SpearmanFreeze : public Spearman, public ::testing::WithParamInterface<FreezeCase> {};

// A freeze interrupts timers and routines, and the thaw starts the cycle again. If one old timer
// survived, two cycles would run side by side and throws would come too close together.
TEST_P(SpearmanFreeze, AShortFreezeLeavesOneThrowCycle) {
  player->hp = 1e6f;
  // Starts from the repeating cycle rather than the first approach, so the frozen step is one that
  // comes round again.
  Watch(3);  // past the first throw
  // Recognises each step by what is pending or running at that moment: a delayed call for the wait
  // and the hold, a routine for the turn, and the animation with the spear in hand for the throw.
  auto reached = [this] {
    switch (GetParam().at) {
      case FreezeAt::kWait: return aiming->IsInvoking("FindAngleAndPower");
      case FreezeAt::kTurn: return aiming->IsRoutineRunning("Aiming");
      case FreezeAt::kHold: return aiming->IsInvoking("LaunchSpear");
      case FreezeAt::kThrow: return hp->anim->currentState() == "throw_spear" && aiming->spear->activeSelf();
    }
    return false;
  };
  while (!reached()) Watch(1.0f / 60);
  // The 0.2 s freeze is shorter than the 0.3 s turn or hold, so a timer that was not cancelled
  // would still be due after the thaw.
  hp->FreezeEnemy();
  Watch(0.2f);
  hp->UnFreezeEnemy();
  Watch(20);
  // Needed beside the gap check below, which would pass with no throws at all if the thaw left the
  // spearman idle.
  ASSERT_GE(releases.size(), 6u);
  // A wait of at least 1 s, the 0.3 s turn and the 0.3 s hold lie between two releases.
  for (size_t i = 1; i < releases.size(); ++i) EXPECT_GE(releases[i] - releases[i - 1], 1.6f) << "throw " << i;
}

INSTANTIATE_TEST_SUITE_P(Steps, SpearmanFreeze,
                         ::testing::Values(FreezeCase{"wait", FreezeAt::kWait}, FreezeCase{"turn", FreezeAt::kTurn},
                                           FreezeCase{"hold", FreezeAt::kHold}, FreezeCase{"throw", FreezeAt::kThrow}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leveltest
