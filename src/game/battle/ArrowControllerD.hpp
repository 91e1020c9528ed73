#pragma once
// A flying projectile of either side (arrows, and spears with isSpear): it turns along its
// velocity, decides on contact what it met, sticks, bounces or explodes, hands the hit to the
// victim's zone and pushes the hit part; a player's arrow that never stuck counts as a miss.
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/raycast_hit2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/trail_renderer.hpp"

namespace game {

class ArrowControllerD : public engine::Component {
 public:
  bool isSpear = false;
  bool isStack = false;
  bool isFollowTrajectory = true;
  engine::Ref<engine::GameObject> blade;
  engine::Ref<engine::GameObject> point;
  engine::Ref<engine::SpriteRenderer> blade_spr_rnd;
  engine::ObjectTemplate explosion;
  int damage_type = 0;
  float damage = 1;
  bool delete_smoke_after_stack = false;
  engine::Ref<engine::GameObject> smoke;
  engine::Ref<engine::GameObject> blood;
  engine::Ref<engine::ParticleSystem> particle_on_arrow;
  bool trail_is_active = false;
  engine::Ref<engine::TrailRenderer> trail;
  engine::Ref<engine::Rigidbody2D> rgb;
  engine::Ref<engine::GameObject> tr;
  // Off for the menu's throws: what flies there is not the battle's to count.
  bool counts_in_statistics = true;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;

  void CollideWithHelmet(engine::Collider2D& other);
  void CollideWithShield(engine::Collider2D& other);
  void CollideWithEnemy(engine::Collider2D& other);
  void CollideWithPlayer(engine::Collider2D& other);
  void CollideWithEnemyImmediately();
  void ImpactWithHelmet(const engine::RaycastHit2D& hit);
  void ImpactWithShield(const engine::RaycastHit2D& hit);
  void ImpactWithFlesh(const engine::RaycastHit2D& hit, bool isPlayer);
  void Stack();
  void SpawnExplotion(engine::Vec2 pos);
  void DeleteSmoke();
  void SetStack(bool value) { isStack = value; }
  bool stuck_somewhere() const { return ever_stuck_; }

 private:
  enum class Probe { kHelmet, kShield, kEnemy, kPlayer, kImmediate };
  // The first collider on the segment from the projectile to its tip that this probe takes.
  std::optional<engine::RaycastHit2D> FindHit(Probe probe) const;
  void Resolve(Probe probe);
  engine::Vec2 Velocity() const;
  void StopBeingSimulated();
  void SetBladeOrder(int order);
  void SetOwnSpriteOrder(int order);
  engine::Routine TransferArrowImpact(engine::Ref<engine::Rigidbody2D> part, engine::Vec2 push,
                                      std::string part_name, bool isPlayer,
                                      engine::Ref<engine::GameObject> hit_node);
  engine::Routine TransferArrowImpactToHelmet(engine::Ref<engine::Rigidbody2D> helmet, engine::Vec2 push);

  bool ever_stuck_ = false;
};

}  // namespace game
