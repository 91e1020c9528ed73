#pragma once
// Random input for a running game, from one seed: up to ten fingers going through every phase
// anywhere on (and a little off) the screen, the mouse, taps on whatever buttons the interface
// shows at that moment, the back key and focus lost and regained. Installed as a world system,
// so it feeds every scene the game opens, whichever scenes and buttons there are.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/core/world_system.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_survey.hpp"

namespace testsupport {

struct FuzzCounts {
  long frames = 0;
  long touches = 0;
  long taps = 0;
  long back_keys = 0;
  long focus_losses = 0;
};

class InputFuzzer : public engine::WorldSystem {
 public:
  static constexpr int kFingers = 10;

  explicit InputFuzzer(engine::World& world) : world_(world) {}

  void Start(std::uint32_t seed, FuzzCounts& counts) {
    random_.seed(seed);
    counts_ = &counts;
  }

  void BeginFrame() override {
    if (!counts_) return;
    ++counts_->frames;
    engine::Input& input = world_.System<engine::Input>();
    if (unfocused_frames_ > 0 && --unfocused_frames_ == 0) input.PushFocus(true);
    if (tap_finger_ >= 0) {
      input.PushFingerUp(tap_finger_, tap_at_);
      fingers_[tap_finger_].down = false;
      tap_finger_ = -1;
    }
    for (int id = 0; id < kFingers; ++id) MoveFinger(input, id);
    if (Chance(0.01)) Mouse(input);
    if (Chance(0.03)) TapSomeButton(input);
    if (Chance(0.004)) {
      input.PushBack();
      ++counts_->back_keys;
    }
    if (unfocused_frames_ == 0 && Chance(0.002)) {
      input.PushFocus(false);
      unfocused_frames_ = Between(1, 90);
      for (auto& finger : fingers_) finger.down = false;  // losing focus cancels every touch
      mouse_down_ = false;
      ++counts_->focus_losses;
    }
  }

 private:
  struct Finger {
    bool down = false;
    engine::Vec2 at;
  };

  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  engine::Vec2 AnyPoint() {
    const engine::Input& input = world_.System<engine::Input>();
    std::uniform_real_distribution<float> x(-40, input.screenWidth() + 40.0f);
    std::uniform_real_distribution<float> y(-40, input.screenHeight() + 40.0f);
    return {x(random_), y(random_)};
  }

  void MoveFinger(engine::Input& input, int id) {
    Finger& finger = fingers_[id];
    if (id == tap_finger_) return;
    // Fewer fingers are down the higher their number, so ten at once happens but seldom.
    if (!finger.down) {
      if (!Chance(0.02 / (1 + id))) return;
      finger = {true, AnyPoint()};
      input.PushFingerDown(id, finger.at);
      ++counts_->touches;
      return;
    }
    if (Chance(0.04)) {
      finger.down = false;
      if (Chance(0.15)) {
        input.PushFingerCancel(id, finger.at);
      } else {
        input.PushFingerUp(id, finger.at);
      }
    } else if (Chance(0.6)) {
      std::normal_distribution<float> step(0, 30);
      finger.at = finger.at + engine::Vec2{step(random_), step(random_)};
      input.PushFingerMove(id, finger.at);
    }  // else it stays where it is this frame
  }

  void Mouse(engine::Input& input) {
    const engine::Vec2 at = AnyPoint();
    input.PushMouseMove(at);
    const int button = Between(0, engine::Input::kMouseButtons - 1);
    if (mouse_down_) {
      input.PushMouseUp(mouse_button_, at);
    } else {
      input.PushMouseDown(button, at);
      mouse_button_ = button;
    }
    mouse_down_ = !mouse_down_;
  }

  // A press and a lift one frame later on a button the report would list right now.
  void TapSomeButton(engine::Input& input) {
    if (tap_finger_ >= 0) return;
    const engine::UiSurvey survey = engine::SurveyUi(world_.System<engine::EventSystem>());
    if (survey.controls.empty()) return;
    int free = -1;
    for (int id = 0; id < kFingers && free < 0; ++id) {
      if (!fingers_[id].down) free = id;
    }
    if (free < 0) return;
    const auto& control = survey.controls[Between(0, static_cast<int>(survey.controls.size()) - 1)];
    tap_finger_ = free;
    tap_at_ = control.centre;
    fingers_[free] = {true, tap_at_};
    input.PushFingerDown(free, tap_at_);
    ++counts_->taps;
  }

  engine::World& world_;
  std::mt19937 random_;
  FuzzCounts* counts_ = nullptr;
  std::array<Finger, kFingers> fingers_{};
  bool mouse_down_ = false;
  int mouse_button_ = 0;
  int tap_finger_ = -1;
  engine::Vec2 tap_at_;
  int unfocused_frames_ = 0;
};

}  // namespace testsupport
