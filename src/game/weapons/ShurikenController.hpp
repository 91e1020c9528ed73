#pragma once
// A thrown shuriken: the arrow's close cousin. Its contact probe is a circle round the star, not
// the segment to a tip, and prefers a head to anything else of an enemy; it ricochets off other
// projectiles; a heavy shuriken breaks weak shields and wounds as a spear does.
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/raycast_hit2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/particle_system.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class ShurikenController : public engine::Component {
 public:
  bool is_heavy_shuriken = false;
  bool isStack = false;
  engine::Ref<engine::SpriteRenderer> spr_rnd;
  engine::ObjectTemplate explosion;
  int damage_type = 0;
  float damage = 1;
  bool delete_smoke_after_stack = false;
  engine::Ref<engine::GameObject> smoke;
  engine::Ref<engine::GameObject> blood;
  engine::Ref<engine::ParticleSystem> particle_on_arrow;
  engine::Ref<engine::Rigidbody2D> hit_object_rgb;
  engine::Ref<engine::Rigidbody2D> rgb;
  bool is_ricocheted = false;
  // Off for the menu's throws: what flies there is not the battle's to count.
  bool counts_in_statistics = true;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;

  void CollideWithHelmet(engine::Collider2D& other);
  void CollideWithShield(engine::Collider2D& other);
  void CollideWithEnemy(engine::Collider2D& other);
  void CollideWithPlayer(engine::Collider2D& other);
  void CollideWithEnemyImmediately();
  void ImpactWithArrow(engine::Collider2D& other);
  void ImpactWithHelmet(const engine::RaycastHit2D& hit);
  void ImpactWithShield(const engine::RaycastHit2D& hit);
  void ImpactWithFlesh(const engine::RaycastHit2D& hit, bool isPlayer);
  void Stack();
  void SpawnExplotion(engine::Vec2 pos);
  void DeleteSmoke();
  void SetStack(bool value) { isStack = value; }

 private:
  enum class Probe { kHelmet, kShield, kEnemy, kPlayer, kImmediate };
  std::optional<engine::RaycastHit2D> FindHit(Probe probe) const;
  void Resolve(Probe probe);
  engine::Vec2 Velocity() const;
  void SetOrder(int order);
  engine::Routine TransferImpact(engine::Ref<engine::Rigidbody2D> part, engine::Vec2 push, std::string part_name,
                                 bool isPlayer, engine::Ref<engine::GameObject> hit_node);
  engine::Routine TransferImpactToHelmet(engine::Ref<engine::Rigidbody2D> helmet, engine::Vec2 push);
};

}  // namespace game
