#pragma once
// A blast left by an explosive projectile (or a fireball): when it starts it shows its visible
// blast, applies its kind's area effect to every hit zone in reach once, and is gone 0.1 s later.
// Its kind is the first of its flags that is set; none makes a plain blast.
#include <array>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/resources.hpp"

namespace game {

class E_criticalPoint;
class PlayerCriticalPointD;

class Explosion : public engine::Component {
 public:
  enum class Kind { plain, black_hole, fire, ice, poison };
  static constexpr int kKindCount = 5;

  engine::ObjectTemplate explosion_particle;
  bool is_fire_explosion = false;
  bool is_ice_explosion = false;
  bool is_poison_explosion = false;
  bool is_black_hole_explosion = false;
  bool is_lightning = false;

  void Start() override;

  void DoExplosionDamage(float radius);
  void DoExplosionDamage2(float radius);
  void DoFireExplosionDamage(float radius);
  void DoIceExplosionDamage(float radius);
  void DoPoisonExplosionDamage(float radius);

  Kind kind() const;
  static std::string_view KindName(Kind kind);
  // Blasts gone off in this run, by kind, for the run report.
  static int Count(Kind kind) { return counts_[static_cast<int>(kind)]; }
  static void ResetCounts() { counts_ = {}; }

 private:
  // Every enemy and player zone overlapping the circle, each once however many colliders it
  // has; a collider with a zone tag but no zone is passed over.
  template <class OnEnemy, class OnPlayer>
  void ForEachZone(float radius, OnEnemy on_enemy, OnPlayer on_player);

  static inline std::array<int, kKindCount> counts_{};
};

}  // namespace game
