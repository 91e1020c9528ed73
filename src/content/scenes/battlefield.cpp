/*
 * Builds the fixed surroundings of a side-view fight: a tagged camera, a backdrop, a ground box
 * and trigger walls on the left, right and bottom. AddBattlefield runs the four builders in turn;
 * they share no state, so a scene may also call them singly. Heights hang on tuning::kFeetY, which
 * is the ground's upper edge.
 */
#include "content/scenes/battlefield.hpp"

#include "content/art/scenery_art.hpp"
#include "content/scenes/shell_objects.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/CameraController.hpp"
#include "game/battle/ObjectDestroyer.hpp"

namespace content {
namespace {
using engine::GameObject;

// The play area: wider than any view so arrows fly out of sight before they are removed, and
// deep enough below the ground for falling pieces.
constexpr float kBoundX = 48.0f;
constexpr float kBoundBottomY = -30.0f;
constexpr float kBoundTopY = 60.0f;

engine::SpriteRenderer& Scenery(engine::World& world, const char* name, engine::Vec3 at, art::SpritePtr sprite,
                                int order) {
  GameObject& o = world.CreateObject(name);
  o.transform().SetPosition(at);
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  r.sprite = std::move(sprite);
  r.sortingLayerName = "Sky";
  r.sortingOrder = order;
  return r;
}

void Wall(engine::World& world, const char* name, engine::Vec2 centre, engine::Vec2 size) {
  GameObject& wall = world.CreateObject(name);
  wall.transform().SetPosition({centre, 0});
  auto& box = wall.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  // A trigger reports contact without blocking, so things pass into the wall and the
  // ObjectDestroyer beside it can deal with them.
  box.SetTrigger(true);
  wall.AddComponent<game::ObjectDestroyer>();
}
}  // namespace

void AddBattleCamera(engine::World& world) {
  GameObject& camera = world.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<game::CameraController>();
}

void AddScenery(engine::World& world) {
  // The plain sky is what shows with the background picture turned off.
  Scenery(world, "sky", {0, 10, 0}, art::Sky(), 0);
  AddBackground(world);
}

void AddGround(engine::World& world) {
  GameObject& ground = world.CreateObject("Ground");
  ground.tag = "Ground";
  ground.layer = engine::Layers::NameToLayer("Ground");
  ground.transform().SetPosition({0, tuning::kFeetY, 0});
  auto& box = ground.AddComponent<engine::BoxCollider2D>();
  box.SetSize({120, 10});
  // The box is 10 high and its centre is lowered by 5, so it reaches from 10 below the object up
  // to exactly kFeetY. Changing the height without the offset would lift or sink the surface. Its
  // 120 width runs to 60 on either side, past the side walls at 48.
  box.SetOffset({0, -5});
  auto& sprite = ground.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = art::GroundStrip();
  sprite.sortingOrder = -5;  // buried arrow heads (order -10) hide behind it
}

void AddBoundaries(engine::World& world) {
  // From -30 to 60 gives a height of 90 and a middle of 15. There is no wall on top, so an arrow
  // shot high can come down again.
  const float height = kBoundTopY - kBoundBottomY;
  const float mid = (kBoundTopY + kBoundBottomY) / 2;
  Wall(world, "bound_left", {-kBoundX, mid}, {2, height});
  Wall(world, "bound_right", {kBoundX, mid}, {2, height});
  // The floor wall is 96 wide, so its ends meet the centre lines of the side walls and leave no
  // gap in the lower corners.
  Wall(world, "bound_bottom", {0, kBoundBottomY}, {2 * kBoundX, 2});
}

void AddBattlefield(engine::World& world) {
  AddBattleCamera(world);
  AddScenery(world);
  AddGround(world);
  AddBoundaries(world);
}

}  // namespace content
