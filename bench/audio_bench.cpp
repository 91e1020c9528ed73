// Start-up cost of the game's sounds: every clip is synthesised before the first scene.
#include <benchmark/benchmark.h>

#include "content/audio/game_sounds.hpp"
#include "engine/audio/clip_library.hpp"

namespace {

void BM_RegisterGameSounds(benchmark::State& state) {
  for (auto _ : state) {
    engine::ClipLibrary library;
    content::RegisterGameSounds(library);
    benchmark::DoNotOptimize(library.Size());
  }
}
BENCHMARK(BM_RegisterGameSounds)->Unit(benchmark::kMillisecond);

}  // namespace
