#pragma once
// A small battlefield for the battle tests: a camera on a 1920 x 1080 screen, the ground, and
// helpers that build projectiles and hit zones.
#include <string>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/render_system.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "support/frame_time.hpp"

namespace game::fixtures {


class BattleFixture {
 public:
  explicit BattleFixture(engine::Vec2 screen = {1920, 1080}, const std::string& scene = "level1") {
    world.scenes().Register(scene, [](engine::World&) {});
    world.LoadSceneNow(scene);
    world.System<engine::RenderSystem>().SetScreenSize(screen);
    world.System<engine::PhysicsWorld>();
    camera = &world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera->transform().SetPosition({0, 0, -10});
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kFrame);
  }

  // A static box with a tag, solid or trigger, centred at `at`.
  engine::BoxCollider2D& Box(const std::string& name, const std::string& tag, engine::Vec2 at, engine::Vec2 size,
                             bool trigger = false) {
    engine::GameObject& o = world.CreateObject(name);
    o.tag = tag;
    o.transform().SetPosition({at, 0});
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
  }

  // A projectile at `at` pointing along +x with its tip 1.3 ahead, weightless so it stays put.
  ArrowControllerD& Arrow(engine::Vec2 at, const std::string& tag = "Arrow", int damage_type = 0) {
    engine::GameObject& root = world.CreateObject("arrow");
    root.tag = tag;
    root.layer = engine::Layers::NameToLayer("arrow");
    root.transform().SetPosition({at, 0});
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetMass(4.04f);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.SetSize({0.2f, 0.2f});
    box.SetTrigger(true);
    engine::GameObject& point = world.CreateObject("point", &root.transform());
    point.transform().SetLocalPosition({1.3f, 0, 0});
    engine::GameObject& blade = world.CreateObject("blade", &root.transform());
    blade.transform().SetLocalPosition({1.1f, 0, 0});
    blade.tag = tag;
    auto& arrow = root.AddComponent<ArrowControllerD>();
    arrow.point = &point;
    arrow.blade = &blade;
    arrow.damage_type = damage_type;
    return arrow;
  }

  engine::World world;
  engine::Camera* camera = nullptr;
};

}  // namespace game::fixtures
