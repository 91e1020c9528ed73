#pragma once
// The game's own scenes in a world with the test services: fake adverts and device, a silent
// audio device, and taps on interface elements found by object name, as a player makes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/game_content.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_device.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/services/fake_adverts.hpp"
#include "engine/services/fake_device.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_input_bridge.hpp"
#include "support/frame_time.hpp"
#include "support/fresh_run.hpp"
#include "support/step_frames.hpp"

namespace content::fixtures {


class ShellScene {
 public:
  explicit ShellScene(const std::string& region = "US") { Launch(region); }

  // Closes the game and starts it again on the same save, in the same region.
  void Restart() {
    world.reset();
    run.Restart();
    Launch(region_);
  }

  void Open(const std::string& scene) { ASSERT_TRUE(world->LoadSceneNow(scene)); }
  void Frames(int count) {
    testsupport::StepFrames(*world, count, kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // A finger down and up on the middle of the named element, then the frame that acts on it.
  void Tap(const std::string& name) {
    engine::GameObject* object = world->Find(name);
    ASSERT_NE(object, nullptr) << "nothing named " << name << " is on screen";
    const engine::Rect rect = object->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vec2 at = (rect.min + rect.max) * 0.5f;
    input->PushFingerDown(0, at);
    world->Tick(kFrame);
    input->PushFingerUp(0, at);
    world->Tick(kFrame);
    world->Tick(kFrame);
  }
  // Active in the scene (its panels open).
  bool Shown(const std::string& name) const { return world->Find(name) != nullptr; }
  std::string TextOf(const std::string& name) const {
    engine::GameObject* object = world->Find(name);
    if (!object) return "<" + name + " not shown>";
    const engine::Text* text = object->GetComponent<engine::Text>();
    return text ? text->text : "<" + name + " has no text>";
  }
  engine::Button& ButtonOf(const std::string& name) const { return *world->Find(name)->GetComponent<engine::Button>(); }
  const std::string& Scene() const { return world->sceneName(); }
  static int Stored(const char* key) { return engine::PlayerPrefs::GetInt(key, -1); }

  testsupport::FreshRun run;
  std::unique_ptr<engine::World> world;
  engine::Input* input = nullptr;
  engine::FakeAdverts* adverts = nullptr;
  engine::FakeDevice* device = nullptr;
  engine::SilentDevice* audio = nullptr;

 private:
  void Launch(const std::string& region) {
    region_ = region;
    world = std::make_unique<engine::World>();
    world->System<engine::RenderSystem>().SetScreenSize({1920, 1080});
    input = &world->System<engine::Input>();
    world->System<engine::UiInputBridge>();
    auto& services = world->System<engine::Services>();
    auto fake_adverts = std::make_unique<engine::FakeAdverts>();
    adverts = fake_adverts.get();
    services.SetAdverts(std::move(fake_adverts));
    auto fake_device = std::make_unique<engine::FakeDevice>();
    device = fake_device.get();
    device->SetRegion(region);
    services.SetDevice(std::move(fake_device));
    auto silent = std::make_unique<engine::SilentDevice>();
    audio = silent.get();
    world->System<engine::AudioSystem>().SetDevice(std::move(silent));
    Install(*world);
  }

  std::string region_;
};

}  // namespace content::fixtures
