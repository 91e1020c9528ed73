#pragma once
// An arrow of the menu's battle, the archers' and the player's bow's alike: it turns with its
// velocity, sticks in the ground, glances off a helmet and wounds the zone its line meets.
// It is gone after 5 s.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/trail_renderer.hpp"

namespace game {

class ME_Arrow : public engine::Component {
 public:
  // How long anything shot or thrown in the menu's battle stays.
  static constexpr float kLifetime = 5.0f;

  bool isStack = false;
  bool isFollowTrajectory = true;
  engine::Ref<engine::Rigidbody2D> bulletRigidbody;
  engine::Ref<engine::GameObject> blade, point;
  engine::Ref<engine::SpriteRenderer> blade_spr_rnd;
  engine::ObjectTemplate mini_explosion;
  bool trail_is_active = false;
  engine::Ref<engine::TrailRenderer> trail;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Stick(bool stop_simulation);
  void Flash(engine::Vec2 at);
  void GlanceOffHelmet();
  void StrikeZone();
};

}  // namespace game
