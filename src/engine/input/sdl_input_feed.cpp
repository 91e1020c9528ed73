#include "engine/input/sdl_input_feed.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"

namespace engine {
namespace {

// SDL numbers the buttons 1 left, 2 middle, 3 right; the game numbers them 0 left, 1 right,
// 2 middle.
int GameButton(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // Extra buttons have no number in the game; the caller takes the negative value as not
      // input.
      return -1;
  }
}

// Finger coordinates come normalised to the window.
Vec2 FingerPixels(const Input& input, const SDL_TouchFingerEvent& finger) {
  // On a screen 1920 wide, a finger x of 0.25 becomes pixel 480.
  return {finger.x * static_cast<float>(input.screenWidth()),
          finger.y * static_cast<float>(input.screenHeight())};
}

// The mouse comes in window units, which are fewer than the drawable's pixels on a high-density
// screen (a browser's device pixel ratio); the game works in drawable pixels.
Vec2 MousePixels(const Input& input, Uint32 window_id, int x, int y) {
  Vec2 scale{1, 1};
  int w = 0, h = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(window_id)) SDL_GetWindowSize(window, &w, &h);
  if (w > 0 && h > 0 && input.screenWidth() > 0 && input.screenHeight() > 0) {
    scale = {static_cast<float>(input.screenWidth()) / static_cast<float>(w),
             static_cast<float>(input.screenHeight()) / static_cast<float>(h)};
  }
  return {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y};
}

bool FeedWindowEvent(Input& input, const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      input.PushFocus(true);
      return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input.PushFocus(false);
      return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Finger events that follow are scaled by this new size.
      input.SetScreenSize(window.data1, window.data2);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool FeedSdlEvent(Input& input, const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
      input.PushFingerDown(event.tfinger.fingerId, FingerPixels(input, event.tfinger),
                           event.tfinger.touchId);
      return true;
    case SDL_FINGERMOTION:
      input.PushFingerMove(event.tfinger.fingerId, FingerPixels(input, event.tfinger),
                           event.tfinger.touchId);
      return true;
    case SDL_FINGERUP:
      input.PushFingerUp(event.tfinger.fingerId, FingerPixels(input, event.tfinger),
                         event.tfinger.touchId);
      return true;
    // SDL also turns touches into mouse events; those would count every finger twice.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = GameButton(event.button.button);
      if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) return false;
      const Vec2 position = MousePixels(input, event.button.windowID, event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.PushMouseDown(button, position);
      } else {
        input.PushMouseUp(button, position);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      input.PushMouseMove(MousePixels(input, event.motion.windowID, event.motion.x, event.motion.y));
      return true;
    case SDL_KEYDOWN:
      if (event.key.repeat) return false;
      if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) return false;
      input.PushBack();
      return true;
    case SDL_WINDOWEVENT:
      return FeedWindowEvent(input, event.window);
    // Phones send these instead of window focus when the app goes to the background.
    case SDL_APP_WILLENTERBACKGROUND:
      input.PushFocus(false);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      input.PushFocus(true);
      return true;
    default:
      return false;
  }
}

}  // namespace engine
