#pragma once
// The health fixture's tiny battle with hit zones that blasts can find: each enemy's body zone
// (and the player's) is a small circle placed so that its nearest edge lies a given distance from
// the origin, where the blasts go off.
#include "engine/core/math.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "game/battle/health_fixture.hpp"
#include "game/weapons/Explosion.hpp"

namespace blasttest {

inline constexpr float kZoneRadius = 0.25f;

class BlastField : public battletest::Battle {
 public:
  BlastField() { game::Explosion::ResetCounts(); }

  battletest::Enemy EnemyAt(float distance, float angle, float health = 5) {
    battletest::Enemy e = AddEnemy({.hp = health});
    Place(*e.root, *e.body, distance, angle);
    return e;
  }

  battletest::Player PlayerAt(float distance, float angle, float health = 10) {
    battletest::Player p = AddPlayer(health);
    Place(*p.root, *p.body, distance, angle);
    return p;
  }

  // A blast of the kind set by `flags` at the origin, once the zones are in place.
  engine::GameObject& Blast(void (*flags)(game::Explosion&)) {
    battletest::Seconds(world, 0.05f);  // a physics step puts the zones where the queries see them
    engine::GameObject& blast = world.CreateObject("explosion");
    flags(blast.AddComponent<game::Explosion>());
    world.Tick(kFrame);
    return blast;
  }

 private:
  void Place(engine::GameObject& root, engine::Component& zone, float distance, float angle) {
    root.transform().SetPosition({engine::Vec2::FromAngle(angle) * (distance + kZoneRadius), 0});
    auto& circle = zone.gameObject().AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kZoneRadius);
    circle.SetTrigger(true);
  }
};

}  // namespace blasttest
