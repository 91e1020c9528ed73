#pragma once
// What happens when an enemy dies: the ragdoll goes loose, the kind's behaviour stops, the player
// is paid, the helmet and apple fall, and the platform and then the body are removed.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class E_hp;
class EnemyPlatform;
class EnemyAimingD;
class SwordsmanMove;
class E_mageAttack;
class EnemySpearmanAiming;
class HelmetController;

class E_dead : public engine::Component {
 public:
  using EnemyDeadAction = engine::Event<>;
  static inline EnemyDeadAction OnEnemyDead;

  std::vector<engine::Ref<engine::Rigidbody2D>> rgd_bodies;
  engine::Ref<engine::Rigidbody2D> body_rgd;
  std::vector<engine::Ref<engine::HingeJoint2D>> hinge_joins;
  engine::Ref<EnemyPlatform> enemy_platform;
  engine::Ref<EnemyAimingD> enemy_aiming;
  engine::Ref<SwordsmanMove> swordsman_move;
  engine::Ref<E_mageAttack> mage_attack;
  engine::Ref<EnemySpearmanAiming> enemy_aiming_spearman;
  engine::Ref<engine::GameObject> apple;
  engine::Ref<HelmetController> helmet;
  engine::Ref<E_hp> hp;
  bool is_headshoted = false;
  bool is_headshoted_by_ice_arrow = false;
  int money_reward = 1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Dead();
  void DeadFromExplosion() { Dead(); }
  void FireDead();
  void FrozenDead();
  void PoisonDead();
  void AddMoney();
  void KillHelmet();
  void DestroyEnemy();
  void DestroyAfterTime();
  void SetHeadshoted() { is_headshoted = true; }
  void DestroyEnemyAfterContinueGame();

 private:
  bool IsSwordsman() const;
  void DropApple();
};

}  // namespace game
