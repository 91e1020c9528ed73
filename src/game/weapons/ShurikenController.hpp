#pragma once
// A thrown shuriken: the arrow's close cousin, with the arrow's impacts. Its contact probe is a
// circle round the star, not the segment to a tip, and prefers a head to anything else of an
// enemy; it ricochets off other projectiles; a heavy shuriken breaks weak shields and wounds as a
// spear does.
#include <optional>

#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/ProjectileImpacts.hpp"

namespace game {

class ShurikenController : public ProjectileImpacts {
 public:
  bool is_heavy_shuriken = false;
  engine::Ref<engine::SpriteRenderer> spr_rnd;
  engine::Ref<engine::Rigidbody2D> hit_object_rgb;
  bool is_ricocheted = false;

  void OnDestroy() override;
  void ImpactWithArrow(engine::Collider2D& other);

 protected:
  Traits traits() const override;
  std::optional<engine::RaycastHit2D> FindHit(Probe probe) const override;
  void ShowAtRest(Rest rest) override;
  bool MeetProjectile(engine::Collider2D& other) override;
};

}  // namespace game
