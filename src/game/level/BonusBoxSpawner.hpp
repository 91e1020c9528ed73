#pragma once
// Sends bonus boxes over the single-player battle: the first a while after the battle starts,
// then one now and again. The waits count only while the player lives, so a player who dies and
// continues is not owed a box for the time spent dead.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/resources.hpp"

namespace game {

class BonusBoxSpawner : public engine::Component {
 public:
  engine::ObjectTemplate bonus_box;
  float first_min_wait = 0, first_max_wait = 0;
  float next_min_wait = 0, next_max_wait = 0;

  void Start() override;
  void Update() override;
  void SpawnBox();

  // Boxes sent so far in this battle, and the ones still in the sky.
  int shown() const { return shown_; }
  std::vector<const engine::GameObject*> Boxes() const;

 private:
  float wait_ = 0;
  int shown_ = 0;
  std::vector<engine::Ref<engine::GameObject>> boxes_;
};

}  // namespace game
