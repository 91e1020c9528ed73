// The axe's flight-time estimate: samples every 0.02 s from 0.1 s on, ended by the first solid
// obstacle or hit zone, never by the thrower itself or by trigger areas that strike nothing.
#include <gtest/gtest.h>

#include "engine/physics/layers.hpp"
#include "game/battle/battle_fixture.hpp"
#include "game/weapons/PlayerAimingShuriken.hpp"

namespace game {
namespace {
using engine::Vec2;

// From the origin, level, at 10 units a second: a launch force of 10 × 202.
constexpr Vec2 kForce{2020, 0};
constexpr float kRunsOut = 6.1f;
// A wall 4.95 to 6.05 units out: the sample at 0.5 s (x = 5) is the first inside it.
constexpr Vec2 kWallAt{5.5f, 0}, kWallSize{1.1f, 10};

enum class Obstacle { kNone, kWall, kGroundBelow, kEnemyZone, kEmptyTrigger, kThrowersOwnBody, kOtherLayer };

struct EstimateCase {
  const char* name;
  Obstacle obstacle;
  float seconds;
};
void PrintTo(const EstimateCase& c, std::ostream* os) { *os << c.name; }

// A thrower (its aiming alone) on a battlefield with one obstacle.
struct Field {
  Field() {
    engine::GameObject& player = f.world.CreateObject("thrower");
    thrower = &player.AddComponent<PlayerAimingShuriken>();
  }

  void Place(Obstacle obstacle) {
    switch (obstacle) {
      case Obstacle::kNone: break;
      case Obstacle::kWall: f.Box("wall", "Untagged", kWallAt, kWallSize); break;
      case Obstacle::kGroundBelow:
        // The sample falls 4.905 t² below the start: under -5 first at 1.02 s.
        f.Box("Ground", "Ground", {0, -10}, {400, 10}).gameObject().layer = engine::Layers::NameToLayer("Ground");
        break;
      case Obstacle::kEnemyZone:
        f.Box("head", "Enemy", kWallAt, kWallSize, true).gameObject().layer = engine::Layers::NameToLayer("Enemy");
        break;
      case Obstacle::kEmptyTrigger: f.Box("detector", "Untagged", kWallAt, kWallSize, true); break;
      case Obstacle::kThrowersOwnBody: {
        engine::GameObject& body = f.world.CreateObject("body", &thrower->transform());
        auto& box = body.AddComponent<engine::BoxCollider2D>();
        box.SetSize({20, 4});
        break;
      }
      case Obstacle::kOtherLayer:
        f.Box("loose_piece", "Untagged", kWallAt, kWallSize).gameObject().layer = engine::Layers::NameToLayer("PlayerPieces");
        break;
    }
    f.Run(2);
  }

  fixtures::BattleFixture f;
  PlayerAimingShuriken* thrower = nullptr;
};

class AxeEstimate : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(AxeEstimate, EndsAtTheFirstSampleInAnObstacle) {
  Field field;
  field.Place(GetParam().obstacle);
  EXPECT_NEAR(field.thrower->GetTime({0, 0}, kForce), GetParam().seconds, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AxeEstimate,
    ::testing::Values(EstimateCase{"NothingAheadRunsOutOfSamples", Obstacle::kNone, kRunsOut},
                      EstimateCase{"ASolidWall", Obstacle::kWall, 0.5f},
                      EstimateCase{"TheGround", Obstacle::kGroundBelow, 1.02f},
                      EstimateCase{"AnEnemysHitZone", Obstacle::kEnemyZone, 0.5f},
                      EstimateCase{"ATriggerThatStrikesNothingIsPassed", Obstacle::kEmptyTrigger, kRunsOut},
                      EstimateCase{"TheThrowersOwnBodyIsPassed", Obstacle::kThrowersOwnBody, kRunsOut},
                      EstimateCase{"ALayerThatStopsNoFlightIsPassed", Obstacle::kOtherLayer, kRunsOut}),
    [](const ::testing::TestParamInfo<EstimateCase>& info) { return std::string(info.param.name); });

TEST(AxeEstimateMarkers, FewerMarkersThanSamplesStillGiveTheEstimateAndShowWhatTheyCan) {
  Field field;
  field.Place(Obstacle::kWall);
  PlayerAimingShuriken* thrower = field.thrower;
  for (int count : {0, 3, 40}) {
    SCOPED_TRACE(count);
    thrower->trajectoryPoints.clear();
    for (int i = 0; i < count; ++i) {
      engine::GameObject& marker = field.f.world.CreateObject("marker");
      marker.SetActive(false);
      thrower->trajectoryPoints.emplace_back(&marker);
    }
    EXPECT_NEAR(thrower->GetTime({0, 0}, kForce), 0.5f, 1e-4f);
    // Samples 0 to 20 were looked at (0.1 s to 0.5 s), the rest never.
    for (int i = 0; i < count; ++i) {
      const float t = 0.1f + 0.02f * i;
      EXPECT_EQ(thrower->trajectoryPoints[i]->activeSelf(), i <= 20) << "marker " << i;
      if (i <= 20) {
        EXPECT_NEAR(thrower->trajectoryPoints[i]->transform().position().x, 10 * t, 1e-3f) << "marker " << i;
      }
    }
  }
}

}  // namespace
}  // namespace game
