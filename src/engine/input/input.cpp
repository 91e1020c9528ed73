/*
 * Queues raw input events and folds them, once a frame, into the state the game queries. The Push
 * functions append to pending_, and BeginFrame lets a playing script add its entries, clears what
 * lasts a single frame, then runs the queue through Apply in arrival order. Held buttons, mouse
 * position and focus carry over between frames, while presses, releases, the back key and the
 * withheld flag start each frame cleared. The screen size, the interface marks and the two
 * callbacks bypass the queue and take effect at once.
 */
#include "engine/input/input.hpp"

#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// No touch device uses this id, so the mouse's finger never collides with a real one.
constexpr TouchTracker::Pointer kMousePointer{std::numeric_limits<std::int64_t>::min(), 0};
constexpr int kLeftButton = 0;

}  // namespace

void Input::PushFingerDown(std::int64_t finger, Vec2 position, std::int64_t device) {
  Push({.kind = InputEvent::Kind::kFingerDown,
        .device = device,
        .finger = finger,
        .position = position});
}
void Input::PushFingerMove(std::int64_t finger, Vec2 position, std::int64_t device) {
  Push({.kind = InputEvent::Kind::kFingerMove,
        .device = device,
        .finger = finger,
        .position = position});
}
void Input::PushFingerUp(std::int64_t finger, Vec2 position, std::int64_t device) {
  Push({.kind = InputEvent::Kind::kFingerUp,
        .device = device,
        .finger = finger,
        .position = position});
}
void Input::PushFingerCancel(std::int64_t finger, Vec2 position, std::int64_t device) {
  Push({.kind = InputEvent::Kind::kFingerCancel,
        .device = device,
        .finger = finger,
        .position = position});
}
void Input::PushMouseDown(int button, Vec2 position) {
  Push({.kind = InputEvent::Kind::kMouseDown, .button = button, .position = position});
}
void Input::PushMouseUp(int button, Vec2 position) {
  Push({.kind = InputEvent::Kind::kMouseUp, .button = button, .position = position});
}
void Input::PushMouseMove(Vec2 position) {
  Push({.kind = InputEvent::Kind::kMouseMove, .position = position});
}
void Input::PushBack() {
  Push({.kind = InputEvent::Kind::kBack});
}
void Input::PushFocus(bool focused) {
  Push({.kind = InputEvent::Kind::kFocus, .focused = focused});
}

// While input is withheld touchCount() is 0, so every index is refused here, even one that was
// valid earlier in the frame. The fallback is static because the caller gets a reference.
const Touch& Input::GetTouch(int index) const {
  static const Touch kNoTouch{};
  if (index < 0 || index >= touchCount()) {
    Log::Error("input: GetTouch(", index, ") with ", touchCount(), " touches");
    return kNoTouch;
  }
  return touches_.touches()[index];
}

bool Input::ValidButton(int button) const {
  if (button >= 0 && button < kMouseButtons) return true;
  Log::Error("input: no mouse button ", button);
  return false;
}

bool Input::GetMouseButton(int button) const {
  // The order matters: ValidButton must pass before the array is indexed, and a withheld frame
  // answers false before a bad button can be logged.
  return !withheld_ && ValidButton(button) && held_[button];
}
bool Input::GetMouseButtonDown(int button) const {
  return !withheld_ && ValidButton(button) && pressed_[button];
}
bool Input::GetMouseButtonUp(int button) const {
  return !withheld_ && ValidButton(button) && released_[button];
}

// Applies immediately, unlike pushed events: positions already queued keep the pixels they were
// computed with, and later SDL events are scaled by the new size.
void Input::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("input: screen size ", width, "x", height, " ignored");
    return;
  }
  screen_width_ = width;
  screen_height_ = height;
}

void Input::MarkTouchOverUi(int finger_id) {
  if (!touches_.HasFinger(finger_id)) {
    Log::Warn("input: MarkTouchOverUi(", finger_id, ") but no such touch");
    return;
  }
  over_ui_marks_.insert(finger_id);
}

bool Input::IsPointerOverUi(int finger_id) const {
  if (over_ui_marks_.contains(finger_id)) return true;
  return over_ui_query_ && over_ui_query_(finger_id);
}

TapLookup Input::LookUpTap(std::string_view name) const {
  if (!tap_lookup_) {
    Log::Error("input: a tap on '", name, "' but no interface finds controls");
    // An empty lookup has no centre, so the script player handles it like a control that is not
    // visible: the tap waits if it may, otherwise the script stops with an error.
    return {};
  }
  return tap_lookup_(name);
}

void Input::BeginFrame() {
  // The first Tick is frame 0; the world counts it before its systems begin the frame.
  if (player_) player_->FeedFrame(world_.time().frameCount - 1, *this);

  touches_.BeginFrame();
  // Finger ids are reused, so marks of dropped touches must go before this frame's events are
  // applied; otherwise a new touch given id 0 would inherit the old finger's mark.
  std::erase_if(over_ui_marks_, [this](int id) { return !touches_.HasFinger(id); });
  pressed_.fill(false);
  released_.fill(false);
  back_pressed_ = false;
  withheld_ = false;

  // Applying an event may notify focus handlers, which may push more events for next frame.
  std::vector<InputEvent> events;
  events.swap(pending_);
  for (const InputEvent& event : events) Apply(event);
}

void Input::Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  const TouchTracker::Pointer finger{event.device, event.finger};
  switch (event.kind) {
    case Kind::kFingerDown:
      touches_.Down(finger, event.position);
      break;
    case Kind::kFingerMove:
      touches_.Move(finger, event.position);
      break;
    case Kind::kFingerUp:
      touches_.End(finger, event.position, TouchPhase::kEnded);
      break;
    case Kind::kFingerCancel:
      touches_.End(finger, event.position, TouchPhase::kCanceled);
      break;
    case Kind::kMouseDown:
      if (!ValidButton(event.button)) break;
      mouse_position_ = event.position;
      pressed_[event.button] = true;
      held_[event.button] = true;
      if (event.button == kLeftButton) touches_.Down(kMousePointer, event.position);
      break;
    case Kind::kMouseUp:
      if (!ValidButton(event.button)) break;
      mouse_position_ = event.position;
      // Set apart from held_, so a click that starts and ends within one frame reads as pressed
      // and released, yet not held.
      released_[event.button] = true;
      // Losing focus clears held_ and cancels the mouse's touch, so a release that arrives
      // afterwards has no touch left to end.
      if (held_[event.button] && event.button == kLeftButton) {
        touches_.End(kMousePointer, event.position, TouchPhase::kEnded);
      }
      held_[event.button] = false;
      break;
    case Kind::kMouseMove:
      mouse_position_ = event.position;
      if (held_[kLeftButton]) touches_.Move(kMousePointer, event.position);
      break;
    case Kind::kBack:
      back_pressed_ = true;
      break;
    case Kind::kFocus:
      // Repeated reports of the same state stop here, so handlers are notified on changes alone.
      if (event.focused == focused_) break;
      focused_ = event.focused;
      if (!focused_) {
        touches_.CancelAll();
        held_.fill(false);
      }
      // Comes after the touches and buttons are reset, so handlers that read input during a focus
      // loss find no button held.
      world_.NotifyFocus(focused_);
      break;
  }
}

}  // namespace engine
