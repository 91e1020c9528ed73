#pragma once
// A bare world for the shell's components: empty scenes to move between, the test services and
// a silent audio device, on a fresh save.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_device.hpp"
#include "engine/core/world.hpp"
#include "engine/services/fake_adverts.hpp"
#include "engine/services/fake_device.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/player_prefs.hpp"
#include "support/frame_time.hpp"
#include "support/fresh_run.hpp"

namespace game::fixtures {


class ShellWorld {
 public:
  // Each scene starts empty; `Build` adds to the one being built.
  explicit ShellWorld(std::initializer_list<const char*> scenes = {"start", "other"}) {
    auto& services = world.System<engine::Services>();
    auto fake_adverts = std::make_unique<engine::FakeAdverts>();
    adverts = fake_adverts.get();
    services.SetAdverts(std::move(fake_adverts));
    auto fake_device = std::make_unique<engine::FakeDevice>();
    device = fake_device.get();
    services.SetDevice(std::move(fake_device));
    auto silent = std::make_unique<engine::SilentDevice>();
    audio = silent.get();
    world.System<engine::AudioSystem>().SetDevice(std::move(silent));
    for (const char* name : scenes) world.scenes().Register(name, [](engine::World&) {});
    world.LoadSceneNow(*scenes.begin());
  }

  // Runs for `seconds` of real time in frames of `frame` seconds.
  void Seconds(float seconds, float frame = kFrame) {
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) world.Tick(frame);
  }
  template <class T>
  T& Add(const std::string& name) {
    return world.CreateObject(name).AddComponent<T>();
  }
  static int Stored(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }

  testsupport::FreshRun run;
  engine::World world;
  engine::FakeAdverts* adverts = nullptr;
  engine::FakeDevice* device = nullptr;
  engine::SilentDevice* audio = nullptr;
};

}  // namespace game::fixtures
