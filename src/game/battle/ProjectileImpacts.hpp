#pragma once
// What a flying arrow, spear or shuriken does when it meets something: sticks in the ground,
// bounces off a helmet, sticks in or breaks a shield, wounds a body or explodes. One path for
// every projectile, so a mend reaches them all; each kind brings its own probe, its look once
// stuck and the few numbers that tell it apart.
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"
#include "engine/physics/raycast_hit2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/particle_system.hpp"
#include "game/battle/DamageTypes.hpp"

namespace game {

class ProjectileImpacts : public engine::Component {
 public:
  bool isStack = false;
  engine::ObjectTemplate explosion;
  int damage_type = damage_types::kPlain;
  float damage = 1;
  bool delete_smoke_after_stack = false;
  engine::Ref<engine::GameObject> smoke;
  engine::Ref<engine::GameObject> blood;
  engine::Ref<engine::ParticleSystem> particle_on_arrow;
  engine::Ref<engine::Rigidbody2D> rgb;
  // Off for the menu's throws: what flies there is not the battle's to count.
  bool counts_in_statistics = true;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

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
  // Stuck or exploded at some time: such a projectile is no miss when it goes.
  bool stuck_somewhere() const { return ever_stuck_; }

 protected:
  // The numbers that tell one kind from another where it strikes.
  struct Traits {
    bool heavy = false;  // a spear or a heavy shuriken: breaks weak shields, wounds deep
    float helmet_torque = 0;  // the spin it leaves an enemy's helmet with
    float own_helmet_torque_min = 0, own_helmet_torque_max = 0;  // off the player's own helmet
    bool sparks_on_helmet = false;
    float heavy_wood_damage_factor = 1;  // what a heavy one does to a wooden shield, times its damage
    bool heavy_moves_on_in_enemies = false;  // a deep wound pushes it on into an enemy, not only the player
  };
  // Where it came to rest, for the drawing order of its sprites.
  enum class Rest { kGround, kFlesh, kDeepWound, kMetalShield, kWoodenShield };
  enum class Probe { kHelmet, kShield, kEnemy, kPlayer, kImmediate };

  virtual Traits traits() const = 0;
  // The first collider this probe takes among those the projectile touches now.
  virtual std::optional<engine::RaycastHit2D> FindHit(Probe probe) const = 0;
  virtual void ShowAtRest(Rest rest) = 0;
  // The node the victim's blood and hit counting look at.
  virtual engine::GameObject& BladeNode() { return gameObject(); }
  // Another projectile met in flight; true when this kind handled it.
  virtual bool MeetProjectile(engine::Collider2D& /*other*/) { return false; }
  // Stuck by a contact (in_ground) or by a strike.
  virtual void Settled(bool /*in_ground*/) {}

  static bool IsShieldTag(const engine::Collider2D& c);
  // The probe's mask: the immediate one ignores other projectiles.
  static uint32_t ProbeMask(Probe probe);
  engine::Vec2 Velocity() const;

 private:
  void Resolve(Probe probe);
  void Settle(bool in_ground);
  void StickInGround(engine::Collider2D& ground);
  void StopBeingSimulated();
  engine::Routine TransferImpact(engine::Ref<engine::Rigidbody2D> part, engine::Vec2 push, std::string part_name,
                                 bool isPlayer, engine::Ref<engine::GameObject> hit_node);
  engine::Routine TransferImpactToHelmet(engine::Ref<engine::Rigidbody2D> helmet, engine::Vec2 push);

  bool ever_stuck_ = false;
};

}  // namespace game
