#pragma once
// This frame's input, as the game reads it: touches, mouse buttons, the back key and focus.
//
// Sources (the SDL front end, a replayed script, tests) push raw events during a frame; the next
// BeginFrame turns them into the snapshot. All positions are window pixels, origin top-left,
// y down.
//
// The left mouse button is one more finger: pressed, it begins a touch that moves while the mouse
// moves and ends on release. Like every touch it takes the lowest free finger id, so it is
// finger 0 whenever no real finger is down; a real touch that already holds 0 keeps it.
//
// Losing focus cancels every touch and releases the mouse buttons: the system may never tell us
// about the lift.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/world_system.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/input_script_player.hpp"
#include "engine/input/touch.hpp"
#include "engine/input/touch_tracker.hpp"

namespace engine {

class World;

class Input : public WorldSystem {
 public:
  static constexpr int kDefaultScreenWidth = 1920;
  static constexpr int kDefaultScreenHeight = 1080;
  static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

  explicit Input(World& world) : world_(world) {}

  // The event feed.
  void Push(const InputEvent& event) { pending_.push_back(event); }
  void PushFingerDown(std::int64_t finger, Vec2 position, std::int64_t device = 0);
  void PushFingerMove(std::int64_t finger, Vec2 position, std::int64_t device = 0);
  void PushFingerUp(std::int64_t finger, Vec2 position, std::int64_t device = 0);
  void PushFingerCancel(std::int64_t finger, Vec2 position, std::int64_t device = 0);
  void PushMouseDown(int button, Vec2 position);
  void PushMouseUp(int button, Vec2 position);
  void PushMouseMove(Vec2 position);
  void PushBack();
  void PushFocus(bool focused);

  // Replays a recorded script from now on, in place of any earlier one.
  void PlayScript(InputScript script) { player_.emplace(std::move(script)); }
  bool scriptFinished() const { return !player_ || player_->finished(); }
  // Why the script stopped early (a tap on a control that is not on screen); empty while it runs.
  std::string scriptError() const { return player_ ? player_->error() : std::string(); }

  // Scripted taps name a control; the interface layer says where it is on screen.
  void SetTapLookup(std::function<TapLookup(std::string_view name)> lookup) {
    tap_lookup_ = std::move(lookup);
  }
  TapLookup LookUpTap(std::string_view name) const;

  // An overlay over the whole game took this frame's input once the interface had it: until the
  // next frame the scene sees no touches, mouse buttons or back press.
  void WithholdFromScene() { withheld_ = true; }

  // The snapshot.
  int touchCount() const { return withheld_ ? 0 : static_cast<int>(touches_.touches().size()); }
  const Touch& GetTouch(int index) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 mousePosition() const { return mouse_position_; }
  bool backKeyPressed() const { return back_pressed_ && !withheld_; }
  // A handler that answered this frame's back press takes it, so a handler it switched on in the
  // same frame does not answer the same press too.
  void TakeBackKey() { back_pressed_ = false; }
  bool hasFocus() const { return focused_; }

  int screenWidth() const { return screen_width_; }
  int screenHeight() const { return screen_height_; }
  void SetScreenSize(int width, int height);

  // "Is this finger over the interface": the interface layer answers through the query, and marks
  // a touch that began on one of its elements, which then stays over it until it is gone.
  void SetPointerOverUiQuery(std::function<bool(int finger_id)> query) {
    over_ui_query_ = std::move(query);
  }
  void MarkTouchOverUi(int finger_id);
  bool IsPointerOverUi(int finger_id) const;

  void BeginFrame() override;

 private:
  void Apply(const InputEvent& event);
  bool ValidButton(int button) const;

  World& world_;
  std::vector<InputEvent> pending_;
  std::optional<InputScriptPlayer> player_;

  TouchTracker touches_;
  std::array<bool, kMouseButtons> held_{};
  std::array<bool, kMouseButtons> pressed_{};
  std::array<bool, kMouseButtons> released_{};
  Vec2 mouse_position_;
  bool back_pressed_ = false;
  bool withheld_ = false;
  bool focused_ = true;
  int screen_width_ = kDefaultScreenWidth;
  int screen_height_ = kDefaultScreenHeight;

  std::function<bool(int)> over_ui_query_;
  std::function<TapLookup(std::string_view)> tap_lookup_;
  std::unordered_set<int> over_ui_marks_;
};

}  // namespace engine
