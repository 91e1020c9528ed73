// The tutorial's bow on its own: which pulls loose an arrow, at what angle and force, and that
// the lesson's shots count nothing in the player's statistics.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "content/templates/tutorial_templates.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/tutorial/TutoriaPlayerAiming.hpp"
#include "game/tutorial/TutorialArrowController.hpp"

namespace game {
namespace {
using engine::Vec2;

// A pull is the finger's offset from where the drag began, and the arrow flies the opposite way.
// Angle and force are compared only when an arrow is expected.
struct PullCase {
  const char* name;
  Vec2 pull;  // from the drag's start to the finger
  int arrows;
  float angle;
  float force;
};

void PrintTo(const PullCase& c, std::ostream* os) { *os << c.name; }

class TutorialBowPull : public ::testing::TestWithParam<PullCase> {
 protected:
  TutorialBowPull() {
    bow = f.world
              .Instantiate([](engine::World& w) -> engine::GameObject& {
                return content::BuildTutorialArcher(w);
              })
              ->GetComponent<TutoriaPlayerAiming>();
    // One frame lets the bow start before the drag; the statistics are reset after it, so the
    // count begins at zero.
    f.Run(1);
    Player_statistics::ResetStatistics();
  }
  fixtures::BattleFixture f;
  TutoriaPlayerAiming* bow = nullptr;
};

// Sends a whole drag through press, hold and release, since the arrow is loosed on release.
TEST_P(TutorialBowPull, LoosesOnlyADrawnPullAwayFromTheEnemy) {
  const PullCase& c = GetParam();
  bow->Tutorial_GetMouseButtonDown({0, 0});
  bow->Tutorial_GetMouseButton(c.pull);
  bow->Tutorial_GetMouseButtonUp();
  EXPECT_EQ(static_cast<int>(f.world.FindObjectsOfType<TutorialArrowController>().size()),
            c.arrows);
  EXPECT_EQ(Player_statistics::arrows_count, 0);
  if (c.arrows == 0) return;
  EXPECT_NEAR(bow->angle, c.angle, 1e-2);
  EXPECT_NEAR(bow->force.Length(), c.force, c.force * 1e-4f);
}

// The forces equal 142 times the squared pull length, with the length capped at 6. A pull of 3
// gives 142 × 9 = 1278; (-7, -2) is about 7.28 long and gives 142 × 36 = 5112. Its angle is
// atan(2/7), 15.945 degrees. Straight pulls would give 90 degrees either way but stop at 67 and
// -60.
INSTANTIATE_TEST_SUITE_P(
    Table, TutorialBowPull,
    ::testing::Values(PullCase{"TheHandsFullPull", {-7, -2}, 1, 15.945f, 6 * 852},
                      PullCase{"StraightDownLiftsTo67", {0, -3}, 1, 67, 142 * 9},
                      PullCase{"StraightUpDropsToMinus60", {0, 3}, 1, -60, 142 * 9},
                      PullCase{"TowardsTheEnemy", {3, -1}, 0, 0, 0},
                      PullCase{"ShorterThanHalfAUnit", {-0.45f, 0}, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
