#include <benchmark/benchmark.h>

#include "content/game_content.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/storage/player_prefs.hpp"

namespace {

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
