#pragma once
// A swordsman's wooden shield: absorbs projectile damage until it breaks in two, or burns in
// two a little after a fire hit. Metal shields carry no Shield: nothing breaks them.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"

namespace game {

class SwordsmanMove;

class Shield : public engine::Component {
 public:
  float hp = 0;
  engine::Ref<SwordsmanMove> swordsman_script;
  engine::ObjectTemplate part_1, part_2;
  std::vector<const engine::AudioClip*> impact_sounds;
  const engine::AudioClip* break_sound = nullptr;

  void Awake() override;

  void TakeHit(int damage_type, float damage);
  void BreakShield();
  void BurnShield();

  bool isBroken() const { return is_broken; }
  bool isOnFire() const { return is_on_fire; }
  // The halves left by the break, for the lifetime and the flames.
  const std::vector<engine::Ref<engine::GameObject>>& halves() const { return halves_; }

 private:
  void SplitInTwo(bool burning);

  bool is_broken = false;
  bool is_on_fire = false;
  std::vector<engine::Ref<engine::GameObject>> halves_;
};

}  // namespace game
