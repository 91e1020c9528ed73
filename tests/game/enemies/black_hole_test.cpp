/*
 * Opens a black hole over one object at a time and checks whether the object is destroyed, then
 * that the hole itself disappears. Rows differ in name, tag and body type; the position and
 * collider are the same, so a different outcome does not come from the geometry.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/Black_hole.hpp"
#include "support/frame_time.hpp"

namespace game {
namespace {

struct Neighbour {
  const char* name;
  const char* tag;
  std::optional<engine::BodyType> body;  // none: fixed scenery
  bool swallowed;
};

void PrintTo(const Neighbour& c, std::ostream* os) { *os << c.name; }

class BlackHoleReach : public ::testing::TestWithParam<Neighbour> {};

TEST_P(BlackHoleReach, SwallowsLoosePiecesButNeverTheGroundNorThePlayer) {
  const Neighbour& c = GetParam();
  engine::World world;
  world.System<engine::PhysicsWorld>();
  engine::GameObject& thing = world.CreateObject(c.name);
  thing.tag = c.tag;
  thing.transform().SetPosition({1, -1, 0});
  if (c.body) {
    auto& body = thing.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(*c.body);
    // Without gravity a dynamic piece stays within reach and does not fall away.
    body.SetGravityScale(0);
  }
  // Centred on (1, -1) and 4 by 2 in size, the box spans x -1 to 3 and y -2 to 0, so it overlaps a
  // circle of radius 2 around the origin.
  thing.AddComponent<engine::BoxCollider2D>().SetSize({4, 2});
  engine::Ref<engine::GameObject> alive(&thing);

  engine::GameObject& hole = world.CreateObject("Black_hole");
  // With a body of its own the hole meets fixed scenery too, so only its own rule spares it.
  hole.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType::kKinematic);
  auto& reach = hole.AddComponent<engine::CircleCollider2D>();
  reach.SetRadius(2);
  reach.SetTrigger(true);
  hole.AddComponent<Black_hole>();
  engine::Ref<engine::GameObject> hole_alive(&hole);
  // Six frames at 60 a second are 0.1 s, enough to swallow a piece while the hole is still open;
  // the 15 that follow bring the time to 0.35 s, past the hole's 0.3 s.
  for (int i = 0; i < 6; ++i) world.Tick(kFrame);
  EXPECT_EQ(!alive, c.swallowed);
  for (int i = 0; i < 15; ++i) world.Tick(kFrame);
  EXPECT_FALSE(hole_alive);  // gone 0.3 s after it opened
}

// The dynamic arm that is spared shows that a loose body is not enough to be swallowed. Names
// double as test names, so they must keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, BlackHoleReach,
    ::testing::Values(Neighbour{"ground", "Ground", std::nullopt, false},
                      Neighbour{"platform_on_a_moving_enemy", "Ground", engine::BodyType::kKinematic, false},
                      Neighbour{"boundary_wall", "Untagged", std::nullopt, false},
                      Neighbour{"player_zone", "Player", engine::BodyType::kKinematic, false},
                      Neighbour{"player_arm", "p_arms", engine::BodyType::kDynamic, false},
                      Neighbour{"arrow_in_flight", "Arrow", engine::BodyType::kDynamic, true},
                      Neighbour{"enemy_corpse", "Enemy", engine::BodyType::kDynamic, true},
                      Neighbour{"fireball", "e_arrow", engine::BodyType::kDynamic, true}),
    [](const ::testing::TestParamInfo<Neighbour>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
