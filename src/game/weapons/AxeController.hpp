#pragma once
// A thrown axe. Its solid hilt and blade bounce it off what they meet; a trigger round the head
// strikes with the blade's edge: the first shield, helmet or enemy on that edge, or what the
// trigger touched. One throw strikes once. An axe that bounced off an enemy, lost itself on a
// helmet or landed on the ground is disarmed and goes 4 s later. Retagged "e_arrow" (the duel's
// throws, once clear of the thrower) it strikes players' zones too.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class AxeController : public engine::Component {
 public:
  bool isStack = false;
  float damage = 1;
  engine::Ref<engine::Rigidbody2D> rgb;
  engine::Ref<engine::GameObject> tr;
  engine::Ref<engine::Collider2D> hilt_polygon_collider;
  engine::Ref<engine::Collider2D> blade_polygon_collider;
  engine::Ref<engine::GameObject> blade;
  engine::Ref<engine::SpriteRenderer> blade_spr_rnd;
  engine::Ref<engine::GameObject> point_start, point_end;
  bool use_two_blades = false;
  bool is_first_blade_is_hit = false;
  engine::Ref<engine::GameObject> point_start_2, point_end_2;
  bool is_breaks_helmet = false;

  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void ColliderWithShield(engine::Collider2D& other);
  void ColliderWithHelmet(engine::Collider2D& other);
  void ColliderWithEnemy(engine::Collider2D& other);
  void Stack() { isStack = true; }

 private:
  // An enemy's zone, or a player's once the axe is harmful to players.
  bool Strikes(const engine::Collider2D& c) const;
  // The first shield, helmet or enemy zone on a blade's edge; never the thrower's own helmet.
  engine::Collider2D* ProbeBlade(const engine::GameObject* from, const engine::GameObject* to) const;
  bool IsThrowersOwnHelmet(const engine::Collider2D& c) const;
  void Strike(engine::Collider2D& c);
  // Stuck or spent: strikes nothing more; the solid parts go too unless it lies on the ground.
  void Disarm(bool keep_solid);
  void DisarmBlade();
  void HoldOnTo(engine::GameObject& holder);
  engine::Routine TransferAxeImpact(engine::Ref<engine::Rigidbody2D> part, engine::Vec2 push);
};

}  // namespace game
