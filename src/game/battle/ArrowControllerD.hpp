#pragma once
// A flying projectile of either side (arrows, and spears with isSpear): it turns along its
// velocity and probes the segment to its tip for what it met; the impacts are the shared ones.
// A player's arrow that never stuck counts as a miss.
#include <optional>

#include "engine/core/game_object.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/scene/trail_renderer.hpp"
#include "game/battle/ProjectileImpacts.hpp"

namespace game {

class ArrowControllerD : public ProjectileImpacts {
 public:
  bool isSpear = false;
  bool isFollowTrajectory = true;
  engine::Ref<engine::GameObject> blade;
  engine::Ref<engine::GameObject> point;
  engine::Ref<engine::SpriteRenderer> blade_spr_rnd;
  bool trail_is_active = false;
  engine::Ref<engine::TrailRenderer> trail;
  engine::Ref<engine::GameObject> tr;

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 protected:
  Traits traits() const override;
  std::optional<engine::RaycastHit2D> FindHit(Probe probe) const override;
  void ShowAtRest(Rest rest) override;
  engine::GameObject& BladeNode() override { return blade ? *blade : gameObject(); }
  void Settled(bool in_ground) override;

 private:
  void SetBladeOrder(int order);
  void SetOwnSpriteOrder(int order);
};

}  // namespace game
