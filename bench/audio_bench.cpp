// The cost of the game's sounds: registering them (at start-up), and synthesising every clip
// (each is made on its first use, or ahead of it in the background).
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
BENCHMARK(BM_RegisterGameSounds)->Unit(benchmark::kMicrosecond);

void BM_MakeAllGameSounds(benchmark::State& state) {
  for (auto _ : state) {
    engine::ClipLibrary library;
    content::RegisterGameSounds(library);
    library.MakeAll();
    benchmark::DoNotOptimize(library.Size());
  }
}
BENCHMARK(BM_MakeAllGameSounds)->Unit(benchmark::kMillisecond);

}  // namespace
