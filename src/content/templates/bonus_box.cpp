#include "content/templates/bonus_box.hpp"

#include "content/art/bonus_box_art.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/templates/rig_builder.hpp"
#include "content/tuning/bonus_box_tuning.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "game/level/BonusBox.hpp"
#include "game/level/BonusBoxFlight.hpp"
#include "game/level/BonusBoxSpawner.hpp"

namespace content {
namespace {
// In front of the scenery and behind the fighters, as the flying enemy.
constexpr int kBoxOrder = 4;
// The crate comes out about as wide as an archer's shoulders, plain to see high in the sky.
constexpr float kBoxScale = 1.35f;
// Crate and balloon together: a shot at the balloon counts, as the player would expect.
constexpr engine::Vec2 kHitSize{1.6f, 3.5f};
constexpr engine::Vec2 kHitOffset{0, 1.0f};

void Fly(game::BonusBoxFlight& flight) {
  using namespace tuning;
  flight.enter_from = {kBonusBoxEnterX, kBonusBoxEnterY};
  flight.drift_from = {kBonusBoxDriftFromX, kBonusBoxDriftFromY};
  flight.drift_to = {kBonusBoxDriftToX, kBonusBoxDriftToY};
  flight.leave_to = {kBonusBoxLeaveX, kBonusBoxLeaveY};
  flight.enter_time = kBonusBoxEnterTime;
  flight.drift_time = kBonusBoxDriftTime;
  flight.leave_time = kBonusBoxLeaveTime;
  flight.bob = kBonusBoxBob;
  flight.bob_period = kBonusBoxBobPeriod;
}
}  // namespace

engine::ObjectTemplate BonusBoxTemplate() {
  return [](engine::World& world) -> engine::GameObject& {
    engine::GameObject& box = world.CreateObject("BonusBox");
    box.tag = "bonusBox";
    box.transform().SetPosition({tuning::kBonusBoxEnterX, tuning::kBonusBoxEnterY, 0});
    box.transform().SetLocalScale({kBoxScale, kBoxScale, 1});
    RigBuilder rig(world);
    rig.Sprite(box, art::BonusBox(), kBoxOrder);
    rig.KinematicPart(box);
    auto& hit = box.AddComponent<engine::BoxCollider2D>();
    hit.SetSize(kHitSize);
    hit.SetOffset(kHitOffset);
    hit.SetTrigger(true);
    box.AddComponent<game::BonusBox>().hit_effect = WoodChipsTemplate(false);
    Fly(box.AddComponent<game::BonusBoxFlight>());
    return box;
  };
}

void AddBonusBoxes(engine::World& world) {
  auto& spawner = world.CreateObject("BonusBoxSpawner").AddComponent<game::BonusBoxSpawner>();
  spawner.bonus_box = BonusBoxTemplate();
  spawner.first_min_wait = tuning::kBonusBoxFirstMinWait;
  spawner.first_max_wait = tuning::kBonusBoxFirstMaxWait;
  spawner.next_min_wait = tuning::kBonusBoxNextMinWait;
  spawner.next_max_wait = tuning::kBonusBoxNextMaxWait;
}

}  // namespace content
