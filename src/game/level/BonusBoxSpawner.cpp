/*
 * Counts down a random wait while the player lives, makes a box when it runs out and draws the
 * next wait. The boxes made are kept as links, for Boxes to list.
 */
#include "game/level/BonusBoxSpawner.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
bool PlayerLives() {
  // Without a level controller the player counts as dead and the wait stands still.
  const SingleGameController_1* level = SingleGameController_1::instance.get();
  return level && !level->isPlayerDead;
}
}  // namespace

void BonusBoxSpawner::Start() { wait_ = engine::Random::Range(first_min_wait, first_max_wait); }

void BonusBoxSpawner::Update() {
  if (!PlayerLives()) return;
  wait_ -= time().deltaTime;
  if (wait_ > 0) return;
  SpawnBox();
  wait_ = engine::Random::Range(next_min_wait, next_max_wait);
}

void BonusBoxSpawner::SpawnBox() {
  if (!bonus_box) return;
  // Links to boxes that are gone are dropped here, so the list does not grow all battle.
  std::erase_if(boxes_, [](const engine::Ref<engine::GameObject>& box) { return !box; });
  boxes_.emplace_back(world().Instantiate(bonus_box));
  ++shown_;
}

std::vector<const engine::GameObject*> BonusBoxSpawner::Boxes() const {
  std::vector<const engine::GameObject*> alive;
  for (const auto& box : boxes_) {
    if (box && !box->isDestroying()) alive.push_back(box.get());
  }
  return alive;
}

}  // namespace game
