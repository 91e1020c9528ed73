#include "content/scenes/level1_scene.hpp"

namespace content {

void BuildLevel1(engine::World& world) {
  engine::GameObject& ground = world.CreateObject("Ground");
  ground.tag = "Ground";
  ground.transform().SetPosition({0, -10.5f, 0});
}

}  // namespace content
