#include <benchmark/benchmark.h>

#include <vector>

#include "content/game_content.hpp"
#include "content/templates/arrow_templates.hpp"
#include "content/templates/enemy_archer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/battle/ArrowControllerD.hpp"
#include "game/battle/E_hp.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/gear/CurrentWeapon.hpp"

namespace {

// The battle after its first frame, seeded, without a save (its writes would only be logged).
void OpenSeededBattle(engine::World& world) {
  engine::Log::SetQuiet(true);
  engine::PlayerPrefs::Install(nullptr);
  engine::Random::Seed(1);
  world.System<engine::RenderSystem>();
  content::Install(world);
  world.LoadSceneNow("level1");
  world.Tick(1.0f / 60);
}

// One frame of the single-player battle as the player sees it: simulation, physics and the
// draw list, with the archer, the enemies of the first wave and the scenery.
void BM_BattleFrame(benchmark::State& state) {
  // No save here: the battle's start-up writes would only be logged.
  engine::Log::SetQuiet(true);
  engine::PlayerPrefs::Install(nullptr);
  engine::World world;
  world.System<engine::RenderSystem>();
  content::Install(world);
  world.LoadSceneNow("level1");
  for (int i = 0; i < 600; ++i) world.Tick(1.0f / 60);  // the first enemy is in place and shooting
  for (auto _ : state) world.Tick(1.0f / 60);
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
  state.counters["draw_commands"] = static_cast<double>(world.System<engine::RenderSystem>().stats().draw_commands);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// A crowded battle frame: 20 archers burning, frozen or poisoned in turn (flames, ice looks and
// poison clouds), with 100 of the player's arrows in flight. Arrows that land are replaced
// between frames, outside the timing; the statuses are made to last and the player to survive
// so that the scene stays the same however long the benchmark runs.
void BM_BattleFrameUnderStatuses(benchmark::State& state) {
  constexpr int kEnemies = 20, kArrows = 100;
  engine::World world;
  OpenSeededBattle(world);
  game::CurrentWeapon& tuning = *game::CurrentWeapon::instance;
  tuning.fire_damage_duration = tuning.freezing_duration = tuning.poison_damage_duration = 1e9f;
  tuning.fire_damage_per_second = tuning.poison_damage_per_second = 0;
  world.FindObjectOfType<game::PlayerHPD>()->hp = 1e9f;
  const engine::ObjectTemplate archer = content::BuildEnemyArcherTemplates().archer;
  for (int i = 0; i < kEnemies; ++i) {
    const engine::Vec3 at{-2.0f + 2.0f * (i % 10), i < 10 ? -9.74f : -2.0f, 0};
    auto* hp = world.Instantiate(archer, at, 0)->GetComponent<game::E_hp>();
    if (i % 3 == 0) hp->InstantlyBurnEnemy();
    if (i % 3 == 1) hp->InstantlyFreezeEnemy();
    if (i % 3 == 2) hp->PoisonEnemy();
  }
  const engine::ObjectTemplate arrow = content::ArrowTemplates()[0];
  std::vector<engine::Ref<game::ArrowControllerD>> arrows;
  auto top_up = [&] {
    std::erase_if(arrows, [&](const engine::Ref<game::ArrowControllerD>& a) {
      if (a && a->isStack) world.Destroy(&a->gameObject());
      return !a || a->isStack;
    });
    while (arrows.size() < kArrows) {
      // Shots from the player's side at the field, the way real shots fly.
      engine::GameObject* shot = world.Instantiate(arrow, {-14.0f, -5.0f, 0}, 0);
      const float angle = engine::Random::Range(10.0f, 60.0f), speed = engine::Random::Range(20.0f, 30.0f);
      shot->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vec2::FromAngle(angle) * speed);
      arrows.emplace_back(shot->GetComponent<game::ArrowControllerD>());
    }
  };
  top_up();
  for (int i = 0; i < 30; ++i) world.Tick(1.0f / 60);  // every effect is under way
  for (auto _ : state) {
    state.PauseTiming();
    top_up();
    state.ResumeTiming();
    world.Tick(1.0f / 60);
  }
  int dead = 0;
  for (auto* hp : world.FindObjectsOfType<game::E_hp>()) dead += hp->isDead;
  state.counters["dead"] = dead;
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
  state.counters["draw_commands"] = static_cast<double>(world.System<engine::RenderSystem>().stats().draw_commands);
}
BENCHMARK(BM_BattleFrameUnderStatuses)->Unit(benchmark::kMicrosecond);

int CountStuckArrows(engine::World& world) {
  int stuck = 0;
  for (engine::GameObject* arrow : world.FindGameObjectsWithTag("Arrow")) {
    if (auto* controller = arrow->GetComponent<game::ArrowControllerD>(); controller && controller->isStack) ++stuck;
  }
  return stuck;
}

// A long battle keeps every arrow that stuck in the ground: the frame with 2 000 of them, drawn.
void BM_BattleFrameWith2000StuckArrows(benchmark::State& state) {
  constexpr int kStuck = 2000, kVolley = 100;
  engine::World world;
  OpenSeededBattle(world);
  world.FindObjectOfType<game::PlayerHPD>()->hp = 1e9f;  // the enemies' arrows keep coming
  const engine::ObjectTemplate arrow = content::ArrowTemplates()[0];
  // Volleys that fall steeply onto the ground before the enemies, where nothing else is hit.
  for (int volley = 0; CountStuckArrows(world) < kStuck && volley < 4 * kStuck / kVolley; ++volley) {
    for (int i = 0; i < kVolley; ++i) {
      const engine::Vec3 at{engine::Random::Range(-12.0f, -2.0f), -6.0f, 0};
      engine::GameObject* shot = world.Instantiate(arrow, at, 0);
      shot->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vec2::FromAngle(engine::Random::Range(-80.0f, -60.0f)) * 12.0f);
    }
    for (int i = 0; i < 60; ++i) world.Tick(1.0f / 60);
  }
  for (auto _ : state) world.Tick(1.0f / 60);
  state.counters["stuck_arrows"] = CountStuckArrows(world);
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
  state.counters["draw_commands"] = static_cast<double>(world.System<engine::RenderSystem>().stats().draw_commands);
}
BENCHMARK(BM_BattleFrameWith2000StuckArrows)->Unit(benchmark::kMicrosecond);

// Opening the battle from the scene before it: tearing that scene down, building the battle and
// its first frame, as a press on Play costs the player.
void BM_OpenBattle(benchmark::State& state, const char* from) {
  engine::Log::SetQuiet(true);
  engine::PlayerPrefs::Install(nullptr);
  engine::World world;
  world.System<engine::RenderSystem>();
  content::Install(world);
  for (auto _ : state) {
    state.PauseTiming();
    world.LoadSceneNow(from);
    world.Tick(1.0f / 60);
    state.ResumeTiming();
    world.LoadSceneNow("level1");
    world.Tick(1.0f / 60);
  }
}
BENCHMARK_CAPTURE(BM_OpenBattle, from_level0, "level0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenBattle, from_level1, "level1")->Unit(benchmark::kMillisecond);

}  // namespace
