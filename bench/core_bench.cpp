/*
 * Times the world's routine work in small synthetic scenes: component updates, spawning and
 * destroying, delayed calls and tweens. Each benchmark builds its own World and steps it by hand,
 * one 60 Hz frame at a time. Setup stays outside the timed loop or is paused out of it.
 */
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"

namespace {
using namespace engine;

class Spinner : public Component {
 public:
  float angle = 0;
  void Update() override { angle += time().deltaTime; }
};

void BM_FrameWith10000UpdatingComponents(benchmark::State& state) {
  World world;
  for (int i = 0; i < 10000; ++i) world.CreateObject("o").AddComponent<Spinner>();
  // One untimed tick first, so that any first-frame work of the new components is not measured.
  world.Tick(1.0f / 60);
  for (auto _ : state) world.Tick(1.0f / 60);
}
BENCHMARK(BM_FrameWith10000UpdatingComponents);

GameObject& TenNodeTemplate(World& w) {
  GameObject& root = w.CreateObject("root");
  Transform* parent = &root.transform();
  for (int i = 0; i < 9; ++i) {
    GameObject& node = w.CreateObject("node", parent);
    node.AddComponent<Spinner>();
    // After every third node the next one hangs from the root again, so the nine nodes form three
    // chains of three.
    parent = i % 3 == 2 ? &root.transform() : &node.transform();
  }
  return root;
}

void BM_Create1000Destroy1000FromTenNodeTemplate(benchmark::State& state) {
  World world;
  const ObjectTemplate tmpl = TenNodeTemplate;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) world.Destroy(world.Instantiate(tmpl, Vec3{1, 2, 0}, 0));
    world.Tick(1.0f / 60);
  }
}
BENCHMARK(BM_Create1000Destroy1000FromTenNodeTemplate)->Unit(benchmark::kMillisecond);

// 10 000 calls pending, spread so that 100 fall due every frame; each due call books a new one.
void BM_Frame10000PendingInvokes100Due(benchmark::State& state) {
  World world;
  auto& owner = world.CreateObject("o").AddComponent<Spinner>();
  const float frame = 1.0f / 60;
  int fired = 0;
  std::function<void()> rebook;
  rebook = [&] {
    ++fired;
    // 100 frames is one full round of the initial spread, so the load stays level.
    owner.Invoke("call", 100 * frame, rebook);
  };
  // Call 250 waits 2.5 frames: the half frame keeps rounding from moving it into a neighbouring
  // frame.
  for (int i = 0; i < 10000; ++i) owner.Invoke("call", (i / 100) * frame + frame * 0.5f, rebook);
  for (auto _ : state) world.Tick(frame);
  state.counters["calls_per_frame"] = benchmark::Counter(fired, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Frame10000PendingInvokes100Due);

void BM_Frame1000RunningTweens(benchmark::State& state) {
  World world;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 1000; ++i) objects.push_back(&world.CreateObject("t"));
  for (auto _ : state) {
    state.PauseTiming();
    // A tween lasts 1000 s, or 60 000 frames, so this refill is rare.
    if (world.tweens().ActiveCount() < 1000) {
      for (GameObject* o : objects) world.tweens().Move(*o, {10, 5, 0}, 1000.0f).SetEase(Ease::kOutBack);
    }
    state.ResumeTiming();
    world.Tick(1.0f / 60);
  }
}
BENCHMARK(BM_Frame1000RunningTweens);

}  // namespace
