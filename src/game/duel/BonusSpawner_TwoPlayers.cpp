/*
 * Keeps a loop of bonus hearts going: a random wait, a heart at a random point, then the next wait
 * once BonusHeart::OnHit fires. is_spawning covers the wait only, and DestroyHeart ends the loop
 * for good.
 */
#include "game/duel/BonusSpawner_TwoPlayers.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/duel/PlayerSpawner_TwoPlayers.hpp"
#include "game/level/BonusHeart.hpp"

namespace game {

void BonusSpawner_TwoPlayers::Awake() {
  Expose("SpawnBonus", [this] { SpawnBonus(); });
}

void BonusSpawner_TwoPlayers::Start() { SpawnNextBonus(0); }

void BonusSpawner_TwoPlayers::OnEnable() {
  BonusHeart::OnHit.Add(this, [this](float velocity_x) { SpawnNextBonus(velocity_x); });
}

// The handler captures this, so it must not stay registered after the component is disabled.
void BonusSpawner_TwoPlayers::OnDisable() { BonusHeart::OnHit.Remove(this); }

void BonusSpawner_TwoPlayers::SpawnNextBonus(float /*bullet_velocity_x*/) {
  // After the end of the duel no heart is scheduled again.
  if (is_spawning || stopped_) return;
  is_spawning = true;
  Invoke("SpawnBonus", engine::Random::Range(min_spawn_time, max_spawn_time));
}

void BonusSpawner_TwoPlayers::SpawnBonus() {
  // Must fall before the retry below, or SpawnNextBonus would return at once and the loop would
  // stop.
  is_spawning = false;
  const PlayerSpawner_TwoPlayers* players = player_spawner.get();
  const int full = PlayerSpawner_TwoPlayers::kMaxHearts;
  // While both players have full hearts no heart appears; another random wait begins instead.
  if (players && players->Hearts(1) >= full && players->Hearts(2) >= full) {
    SpawnNextBonus(0);
    return;
  }
  const engine::Vec3 point{engine::Random::Range(min_spawn_pos.x, max_spawn_pos.x),
                           engine::Random::Range(min_spawn_pos.y, max_spawn_pos.y), 0};
  heart_instance = heart_bonus ? world().Instantiate(heart_bonus, point, transform().rotation()) : nullptr;
}

void BonusSpawner_TwoPlayers::DestroyHeart() {
  stopped_ = true;
  CancelInvoke("SpawnBonus");
  is_spawning = false;
  if (heart_instance) world().Destroy(heart_instance.get());
}

}  // namespace game
