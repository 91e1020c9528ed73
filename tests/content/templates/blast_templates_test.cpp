/*
 * Runs each kind of blast next to an archer on a bare ground box and checks what survives. The
 * parameter table pairs a blast template with the explosion kind it must be counted as; the body
 * builds the world by hand, without a scene, lets it settle for three frames, sets the blast off
 * and looks again 120 frames later.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/templates/blast_templates.hpp"
#include "content/templates/enemy_archer.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/battle/E_hp.hpp"
#include "game/weapons/Explosion.hpp"
#include "support/frame_time.hpp"

namespace content {
namespace {
using Kind = game::Explosion::Kind;

// The two kinds can differ: the lightning blast is counted as plain.
struct BlastCase {
  const char* name;
  BlastKind blast;
  Kind counted_as;
};

void PrintTo(const BlastCase& c, std::ostream* os) { *os << c.name; }

class BlastOnTheGround : public ::testing::TestWithParam<BlastCase> {};

// A blast where an arrow strikes an archer's platform: it kills the archer, leaves the ground
// and the platform where they are, and clears itself away within two seconds.
TEST_P(BlastOnTheGround, KillsTheArcherButLeavesTheGroundAndItsPlatform) {
  const BlastCase& c = GetParam();
  // The counts are static and outlive a world, so without this reset the final count of 1 would
  // include blasts from earlier cases.
  game::Explosion::ResetCounts();
  engine::World world;
  world.System<engine::PhysicsWorld>();
  engine::GameObject& ground = world.CreateObject("Ground");
  ground.tag = "Ground";
  ground.transform().SetPosition({0, tuning::kFeetY, 0});
  auto& box = ground.AddComponent<engine::BoxCollider2D>();
  // Ten units high and shifted down by five, the box has its top edge at kFeetY, level with the
  // archer's feet.
  box.SetSize({60, 10});
  box.SetOffset({0, -5});
  engine::GameObject* archer = world.Instantiate(BuildEnemyArcherTemplates().archer, {4, tuning::kFeetY + 3, 0}, 0);
  // These references turn false once their object is destroyed, which is how the later checks
  // notice a ground or platform that the blast removed.
  engine::Ref<engine::GameObject> ground_ref(&ground);
  engine::Ref<engine::GameObject> platform(&archer->transform().FindDeep("platform")->gameObject());
  auto* hp = archer->GetComponent<game::E_hp>();
  for (int i = 0; i < 3; ++i) world.Tick(kFrame);

  world.Instantiate(BlastTemplate(c.blast), {4.5f, tuning::kFeetY + 3, 0}, 0);
  for (int i = 0; i < 120; ++i) world.Tick(kFrame);
  EXPECT_TRUE(hp->isDead);
  EXPECT_TRUE(ground_ref);
  EXPECT_TRUE(platform);
  EXPECT_EQ(game::Explosion::Count(c.counted_as), 1);
  EXPECT_EQ(world.FindObjectOfType<game::Explosion>(), nullptr);
  // The visuals are looked up by name as well, since a leftover picture would not show up in the
  // search for the Explosion component.
  for (const char* look : {"explosion_particle", "lightning_blast", "fire_blast", "ice_blast", "poison_blast",
                           "black_hole_blast"}) {
    EXPECT_EQ(world.Find(look), nullptr) << look << " is still showing";
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlastOnTheGround,
                         ::testing::Values(BlastCase{"plain", BlastKind::plain, Kind::plain},
                                           BlastCase{"lightning", BlastKind::lightning, Kind::plain},
                                           BlastCase{"fire", BlastKind::fire, Kind::fire},
                                           BlastCase{"ice", BlastKind::ice, Kind::ice},
                                           BlastCase{"poison", BlastKind::poison, Kind::poison},
                                           BlastCase{"black_hole", BlastKind::black_hole, Kind::black_hole}),
                         [](const ::testing::TestParamInfo<BlastCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content
