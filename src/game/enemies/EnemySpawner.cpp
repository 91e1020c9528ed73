/*
 * Keeps enemies coming, with `spawned_enemy_count` deciding how hard they are. Each reported death
 * leads through SpawnNextEnemy to a delayed replacement, at first one enemy at a time and, past a
 * random threshold, two. Swordsmen run on a separate timer that renews itself and does not wait
 * for deaths. The spawn methods raise the count before they choose a template, so the enemy being
 * made is included in the number they compare. Start draws the thresholds once, and after the
 * player's death the chain halts until ContinueSpawnAfterResurrectPlayer.
 */
#include "game/enemies/EnemySpawner.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/battle/E_dead.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/enemies/SpawnPosition.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
using engine::Random;
using engine::Vec2;

constexpr int kVeteranKills = 300;
constexpr int kMinSwordsmenStart = 11, kMaxSwordsmenStart = 20;  // integers exclude the top
constexpr int kMinMagesStart = 30, kMaxMagesStart = 40;
constexpr int kMinPairsStart = 5, kMaxPairsStart = 10;
constexpr int kArchersBeforeForcedMage = 10;
constexpr int kMinSwordsmanDelay = 5, kMaxSwordsmanDelay = 15;
constexpr float kMaxSingleSpawnDelay = 0.2f;
constexpr float kMinPairSpawnDelay = 1.0f, kMaxPairSpawnDelay = 3.0f;
// Beyond the right edge, on the ground: swordsmen walk in.
constexpr Vec2 kSwordsmanStart{30.0f, -9.75f};
}  // namespace

void EnemySpawner::Awake() {
  Expose("SpawnFirstEnemy", [this] { SpawnFirstEnemy(); });
  Expose("SpawnEnemy", [this] { SpawnEnemy(); });
  Expose("SpawnSwordsman", [this] { SpawnSwordsman(); });
  Expose("SpawnNextEnemy", [this] { SpawnNextEnemy(); });
}

void EnemySpawner::OnEnable() {
  E_dead::OnEnemyDead.Add(this, [this] { SpawnNextEnemy(); });
}

// The event is shared by all enemies and its handler captures this spawner, so it must be removed
// before the spawner goes away.
void EnemySpawner::OnDisable() { E_dead::OnEnemyDead.Remove(this); }

void EnemySpawner::Start() {
  // Comes before the first spawn, which asks SpawnPosition for a place.
  SpawnPosition::Init(screen_aspect);
  // Integer ranges leave out the top, so swordsmen start at a count of 11 to 19, mages after 30 to
  // 39 and pairs at 5 to 9.
  test = Random::Range(kMinSwordsmenStart, kMaxSwordsmenStart);
  mages_spawn_start_value = Random::Range(kMinMagesStart, kMaxMagesStart);
  two_enemies_spawn_start_value = Random::Range(kMinPairsStart, kMaxPairsStart);
  if (already_spawned > 0) {
    StartAfterEarlierEnemies();
    return;
  }
  SpawnFirstEnemy();
}

void EnemySpawner::StartAfterEarlierEnemies() {
  spawned_enemy_count = already_spawned;
  if (spawned_enemy_count >= test) {
    // Setting the flag here keeps the next IncreaseSpawnedEnemyCount from starting a second
    // swordsman timer.
    we_can_spawn_swordsmans = true;
    StartSpawnSwordsmans();
  }
  if (spawned_enemy_count < two_enemies_spawn_start_value) {
    SpawnFirstEnemy();
    return;
  }
  // Two shooting enemies at once, the second after the usual replacement delay.
  we_start_spawn_second_enemy = true;
  SpawnEnemy();
  Invoke("SpawnEnemy", Random::Range(kMinPairSpawnDelay, kMaxPairSpawnDelay));
}

bool EnemySpawner::PlayerIsDead() const {
  const SingleGameController_1* level = SingleGameController_1::instance.get();
  return level && level->isPlayerDead;
}

bool EnemySpawner::PlayerIsWounded() const { return player_hp && player_hp->hp < player_hp->max_hp; }

void EnemySpawner::Spawn(const engine::ObjectTemplate& tmpl, Vec2 pos) {
  engine::GameObject* enemy = tmpl ? world().Instantiate(tmpl, {pos, 0}, transform().rotation()) : nullptr;
  // Counts by kind cover just the enemies that were created and carry an E_hp.
  if (const E_hp* hp = enemy ? enemy->GetComponent<E_hp>() : nullptr) {
    ++spawned_by_kind[static_cast<size_t>(hp->enemy_type)];
  }
}

void EnemySpawner::IncreaseSpawnedEnemyCount(bool is_archer) {
  if (is_archer) ++archers_count;
  ++spawned_enemy_count;
  // The flag makes this start the timer once, although the count stays above the threshold from
  // then on.
  if (spawned_enemy_count >= test && !we_can_spawn_swordsmans) {
    we_can_spawn_swordsmans = true;
    StartSpawnSwordsmans();
  }
}

void EnemySpawner::StartSpawnSwordsmans() {
  Invoke("SpawnSwordsman", static_cast<float>(Random::Range(kMinSwordsmanDelay, kMaxSwordsmanDelay)));
}

void EnemySpawner::SpawnFirstEnemy() {
  if (Player_statistics::total_kills >= kVeteranKills) {
    SpawnRandomEnemy();
    return;
  }
  // These opening archers are not added to `archers_count`, so they do not bring the forced mage
  // closer.
  IncreaseSpawnedEnemyCount(false);
  Spawn(archer, spawned_enemy_count == 1 ? SpawnPosition::GetFirstSpawnPos() : SpawnPosition::GetSpawnPos(true, false));
}

void EnemySpawner::SpawnNextEnemy() {
  if (PlayerIsDead()) {
    // Remembers that a replacement is owed, so a resurrection can send it.
    cancel_invoke_spawn_enemy = true;
    CancelInvoke("SpawnEnemy");
    return;
  }
  if (SingleGameController_1* level = SingleGameController_1::instance.get(); level && !level->firs_enemy_was_killed) {
    // The first kill ends the losing streak that makes the archers' aim worse.
    GlobalVariables::deaths_from_first_enemy_count = 0;
    level->firs_enemy_was_killed = true;
  }
  if (spawned_enemy_count < two_enemies_spawn_start_value) {
    Invoke("SpawnFirstEnemy", Random::Range(0.0f, kMaxSingleSpawnDelay));
    return;
  }
  Invoke("SpawnEnemy", Random::Range(kMinPairSpawnDelay, kMaxPairSpawnDelay));
  // This one death yields two enemies: with a threshold of 7, the eighth appears now and the ninth
  // 1 to 3 s later. The swordsman timer cannot carry the count past this equality first, since it
  // starts at 11 at the earliest and pairs at 9 at the latest.
  if (spawned_enemy_count == two_enemies_spawn_start_value) {
    we_start_spawn_second_enemy = true;
    SpawnEnemy();
  }
}

void EnemySpawner::SpawnEnemy() {
  if (spawned_enemy_count > mages_spawn_start_value) {
    // From the eleventh archer since the last forced mage, the next enemy must be a mage.
    // Otherwise a mage comes one time in five, and that draw leaves the archer count alone.
    if (archers_count > kArchersBeforeForcedMage) {
      archers_count = 0;
      SpawnMage();
      return;
    }
    if (Random::Value() > 0.8f) {
      SpawnMage();
      return;
    }
  }
  SpawnArcher();
}

void EnemySpawner::SpawnArcher() {
  IncreaseSpawnedEnemyCount(true);
  const Vec2 pos = SpawnPosition::GetSpawnPos(false, false);
  const int n = spawned_enemy_count;
  if (n < two_enemies_spawn_start_value) {
    Spawn(archer, pos);
  } else if (PlayerIsWounded() && Random::Value() > 0.6f) {
    Spawn(archer_with_apple, pos);
  } else if (n <= 160) {
    Spawn(Random::Value() < 0.5f ? archer : archer_with_helmet, pos);
  } else {
    // Two draws: `p` chooses between archer and spearman, `q` the variant. At a count of 200 one
    // in ten is a spearman, half of them helmeted; above 220 it is one in two, with four in five
    // helmeted.
    const float p = Random::Value(), q = Random::Value();
    const float archer_share = n <= 220 ? 0.9f : 0.5f;
    const float plain_spearman_share = n <= 220 ? 0.5f : 0.2f;
    if (p < archer_share) {
      Spawn(q < 0.5f ? archer_with_helmet_2 : archer_with_helmet_3, pos);
    } else {
      Spawn(q < plain_spearman_share ? spearman : spearman_with_helmet, pos);
    }
  }
}

void EnemySpawner::SpawnMage() {
  IncreaseSpawnedEnemyCount(false);
  const Vec2 pos = SpawnPosition::GetSpawnPos(false, true);
  const int n = spawned_enemy_count;
  const float v = Random::Value();
  // Shares its result almost equally among three special mages, returning the address of the
  // member template.
  auto special_pick = [this] {
    const float w = Random::Value();
    if (w < 0.33f) return &mage_wist_shield;
    if (w < 0.66f) return &ice_mage;
    return &mage_teleport;
  };
  const engine::ObjectTemplate* pick = &mage;
  // Plain mages thin out as the count grows: all of them up to 45, 70% up to 65 and half up to 85.
  // Beyond that the split is 15% plain, 50% shield or ice, 30% teleporting and 5% with two
  // fireballs.
  if (n <= 45) {
    pick = &mage;
  } else if (n <= 65) {
    pick = v > 0.3f ? &mage : special_pick();
  } else if (n <= 85) {
    pick = v > 0.5f ? &mage : special_pick();
  } else if (v <= 0.15f) {
    pick = &mage;
  } else if (v <= 0.65f) {
    pick = Random::Value() > 0.5f ? &mage_wist_shield : &ice_mage;
  } else if (v <= 0.95f) {
    pick = &mage_teleport;
  } else {
    pick = &mage_two_fireballs;
  }
  Spawn(*pick, pos);
}

void EnemySpawner::SpawnSwordsman() {
  IncreaseSpawnedEnemyCount(false);
  // Returning here without a new Invoke ends the swordsman chain when the player is dead.
  if (PlayerIsDead()) {
    CancelInvoke("SpawnSwordsman");
    return;
  }
  const int n = spawned_enemy_count;
  const float v = Random::Value();
  const engine::ObjectTemplate* pick = &swordsman;
  // The mix hardens in steps; past 89 it is 15% plain, 25% with a shield, 35% with shield and
  // helmet and 25% with a metal shield.
  if (n <= 29) {
    pick = &swordsman;
  } else if (n <= 49) {
    pick = v > 0.7f ? &swordsman_with_shield : &swordsman;
  } else if (n <= 69) {
    pick = &swordsman_with_shield;
  } else if (n <= 89) {
    pick = v > 0.2f ? &swordsman_with_shield_in_helmet : &swordsman;
  } else if (v <= 0.15f) {
    pick = &swordsman;
  } else if (v <= 0.4f) {
    pick = &swordsman_with_shield;
  } else if (v <= 0.75f) {
    pick = &swordsman_with_shield_in_helmet;
  } else {
    pick = &swordsman_with_metal_shield;
  }
  Spawn(*pick, kSwordsmanStart);
  // Renews itself after 5 to 14 whole seconds, however many swordsmen are still alive.
  Invoke("SpawnSwordsman", static_cast<float>(Random::Range(kMinSwordsmanDelay, kMaxSwordsmanDelay)));
}

void EnemySpawner::SpawnRandomEnemy() {
  // For veterans: 3% mages, 7% swordsmen and 90% archers.
  const float v = Random::Value();
  if (v < 0.03f) {
    SpawnRandomMage();
  } else if (v < 0.1f) {
    SpawnRandomSwordsman();
  } else {
    SpawnRandomArcher();
  }
}

void EnemySpawner::SpawnRandomArcher() {
  IncreaseSpawnedEnemyCount(true);
  const Vec2 pos = SpawnPosition::GetSpawnPos(false, false);
  Spawn(Random::Value() < 0.8f ? archer : archer_with_helmet, pos);
}

void EnemySpawner::SpawnRandomMage() {
  IncreaseSpawnedEnemyCount(false);
  const Vec2 pos = SpawnPosition::GetSpawnPos(false, true);
  const float v = Random::Value();
  const engine::ObjectTemplate* pick = &mage;
  // The cumulative bounds give 5% two fireballs, 15% teleport, 15% shield and 65% plain.
  if (v < 0.05f) {
    pick = &mage_two_fireballs;
  } else if (v < 0.2f) {
    pick = &mage_teleport;
  } else if (v < 0.35f) {
    pick = &mage_wist_shield;
  }
  Spawn(*pick, pos);
}

void EnemySpawner::SpawnRandomSwordsman() {
  IncreaseSpawnedEnemyCount(false);
  const float v = Random::Value();
  const engine::ObjectTemplate* pick = &swordsman;
  // One in ten has shield and helmet, two in ten a shield, and the rest are plain.
  if (v < 0.1f) {
    pick = &swordsman_with_shield_in_helmet;
  } else if (v < 0.3f) {
    pick = &swordsman_with_shield;
  }
  Spawn(*pick, kSwordsmanStart);
  // A swordsman's death is never reported, so the next enemy is sent from here.
  Invoke("SpawnNextEnemy", Random::Range(kMinPairSpawnDelay, kMaxPairSpawnDelay));
}

void EnemySpawner::ContinueSpawnAfterResurrectPlayer(engine::GameObject& player) {
  // The wounded test reads this reference, so it has to point at the resurrected player's health.
  player_hp = player.GetComponentInChildren<PlayerHPD>(true);
  CancelInvoke("SpawnSwordsman");
  // With the flag cleared and the count still past the threshold, the next counted spawn starts
  // the swordsman timer again.
  we_can_spawn_swordsmans = false;
  CancelInvoke("SpawnEnemy");
  we_start_spawn_second_enemy = false;
  // A replacement is sent just when an enemy's death was reported while the player was dead;
  // otherwise the enemies still standing will bring the next one when they fall.
  if (cancel_invoke_spawn_enemy) {
    cancel_invoke_spawn_enemy = false;
    SpawnNextEnemy();
  }
}

}  // namespace game
