#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/prefs_store.hpp"

namespace {

// A save in its own temporary folder, removed when the benchmark ends.
class TempSave {
 public:
  TempSave() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fm-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    store_ = engine::PrefsStore::Open((dir_ / "prefs.db").string());
  }
  ~TempSave() {
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  engine::PrefsStore& store() { return *store_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::PrefsStore> store_;
};

// Each set is a committed, synced transaction: this is the cost of one write-through save.
void BM_PrefsSetInt(benchmark::State& state) {
  TempSave save;
  int32_t value = 0;
  for (auto _ : state) save.store().SetInt("money_count", ++value);
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsGetInt(benchmark::State& state) {
  TempSave save;
  for (int i = 0; i < 200; ++i) save.store().SetInt("arrows_" + std::to_string(i), i);
  int64_t sum = 0;
  for (auto _ : state) {
    sum += save.store().GetInt("arrows_117");
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
