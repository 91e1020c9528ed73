/*
 * Spawns templates into a fresh world, steps it one frame, then compares the JSON that the battle
 * and explosion reports build from it.
 */
#include <gtest/gtest.h>

#include "content/battle_report.hpp"
#include "content/templates/blast_templates.hpp"
#include "content/templates/fireball.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/weapons/Explosion.hpp"
#include "support/frame_time.hpp"

namespace content {
namespace {

TEST(BattleReport, ListsAFireballInFlightWithItsKind) {
  engine::World world;
  world.System<engine::PhysicsWorld>();
  world.Instantiate(FireballTemplate(), {3, 4, 0}, 0);
  world.Tick(kFrame);
  const nlohmann::json battle = BattleReport(world);
  // Stops the test here unless exactly one entry exists, since indexing a const JSON array past
  // its end is undefined.
  ASSERT_EQ(battle["projectiles"].size(), 1u);
  const nlohmann::json& ball = battle["projectiles"][0];
  EXPECT_EQ(ball["kind"], "fireball");
  EXPECT_EQ(ball["tag"], "e_arrow");
  EXPECT_EQ(ball["stuck"], false);
  EXPECT_EQ(battle["projectiles_in_flight"], 1);
}

TEST(ExplosionsReport, CountsTheBlastsOfTheRunByKind) {
  // The counts belong to the class, not to a world, so a new world alone would not zero them.
  game::Explosion::ResetCounts();
  engine::World world;
  world.System<engine::PhysicsWorld>();
  for (BlastKind kind : {BlastKind::plain, BlastKind::lightning, BlastKind::ice}) {
    world.Instantiate(BlastTemplate(kind), {0, 0, 0}, 0);
  }
  world.Tick(kFrame);
  // Lightning has no key of its own and counts as plain, so plain is 1 + 1 = 2; kinds without a
  // blast must still appear as 0.
  EXPECT_EQ(ExplosionsReport(world),
            (nlohmann::json{{"plain", 2}, {"black_hole", 0}, {"fire", 0}, {"ice", 1}, {"poison", 0}}));
}

}  // namespace
}  // namespace content
