/*
 * Puts one archer on each side at the start and refills a side after a delay when SpawnNewEnemy
 * reports a loss.
 */
#include "game/menu_battle/ME_Spawner.hpp"

#include "engine/core/world.hpp"
#include "game/gear/PlayerInventory.hpp"

namespace game {
namespace {
constexpr float kSideX = 18.0f, kMESpawnerFeetY = -9.75f;
constexpr float kReplaceAfter = 2.0f;  // real seconds: a slowed game still refills its sides
constexpr int kSnowHelmet = 35;
constexpr size_t kSnowPair = 2;
}  // namespace

void ME_Spawner::Start() {
  Spawn(true);
  Spawn(false);
}

void ME_Spawner::SpawnNewEnemy(bool is_left_enemy) {
  ++kills_count;
  StartRoutine(is_left_enemy ? "SpawnLeft" : "SpawnRight", SpawnAfterRealDelay(is_left_enemy));
}

engine::Routine ME_Spawner::SpawnAfterRealDelay(bool is_left_enemy) {
  co_await engine::WaitRealSeconds{kReplaceAfter};
  Spawn(is_left_enemy);
}

void ME_Spawner::Spawn(bool is_left_enemy) {
  size_t index = is_left_enemy ? 0 : 1;
  // enemies is read as left, right, then the same pair for the snow helmet: right with that helmet
  // is 1 + 2 = 3. If that entry is missing, the side stays empty; the plain pair is not tried.
  if (PlayerInventory::current_helmet_id == kSnowHelmet) index += kSnowPair;
  if (index >= enemies.size() || !enemies[index]) return;
  const engine::Vec3 at{is_left_enemy ? -kSideX : kSideX, kMESpawnerFeetY, 0};
  if (world().Instantiate(enemies[index], at, transform().rotation())) ++spawned_count;
}

}  // namespace game
