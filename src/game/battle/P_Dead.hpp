#pragma once
// The player's death: the archer goes limp, drops the weapon and the helmet, and the level is
// told. A frozen archer shatters.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class PlayerHPD;

class P_Dead : public engine::Component {
 public:
  using PlayerDeadAction = engine::Event<int>;
  static inline PlayerDeadAction OnPlayerDead;

  std::vector<engine::Ref<engine::Rigidbody2D>> rgd_bodies;
  std::vector<engine::Ref<engine::HingeJoint2D>> hinge_joins;
  engine::Ref<PlayerHPD> hp;
  bool is_headshoted = false;
  bool is_headshoted_by_ice_arrow = false;
  engine::Ref<engine::GameObject> platform;

  void Awake() override;

  void Dead();
  void DeadFromExplosion() { Dead(); }
  void FireDead();
  void FrozenDead();
  void PoisonDead();
  void KillHelmet();
  // The duel: the news of the death, and the body and its platform removed a little later.
  void DestroyAfterTime();
};

}  // namespace game
