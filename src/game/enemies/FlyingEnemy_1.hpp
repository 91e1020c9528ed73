#pragma once
// A flying enemy that darts about the upper field by tweens and throws fireballs at the player,
// half of its moves being throws. It is hit through its zones like any enemy: while frozen it
// hangs still, and once dead it stops, falls and is removed `corpse_life_time` seconds later.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"

namespace game {

class E_hp;

class FlyingEnemy_1 : public engine::Component {
 public:
  engine::ObjectTemplate fireball;
  engine::Ref<engine::GameObject> fireball_spawn_point;
  std::vector<const engine::AudioClip*> lunching_fireball_sound;
  float corpse_life_time = 8;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SpawnFlyingEnemy();
  void NextMove();
  void MoveFlyingEnemy();
  void Shoot();
  engine::Vec2 GetTargetPos();
  void FindAngleAndPower();
  void LaunchingArrow();
  float GetPowerOffset();

 private:
  void MoveTo(engine::Vec2 point, float duration);
  void KillEnemy();

  engine::Ref<engine::GameObject> target;
  float angle = 0;
  float power = 0;
  engine::Ref<E_hp> hp;
  bool is_dead = false;
  bool is_frozen = false;
};

}  // namespace game
