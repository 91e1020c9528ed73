/*
 * Feeds hand-built SDL events to FeedSdlEvent and checks what Input reports after the next world
 * tick. The helpers at the top fill in just the fields a test needs and leave the rest zero. The
 * return value of FeedSdlEvent tells whether the event was used, and the pushed state is read only
 * after Tick. Expected positions are in the game's pixels, not in SDL's units.
 */
#include "engine/input/sdl_input_feed.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_summary.hpp"
#include "support/frame_time.hpp"

namespace engine {
namespace {

using fixtures::TouchSummary;

// SDL gives finger positions as fractions of the window, so x and y here run from 0 to 1. The
// device and finger ids stay the same across calls, which makes successive events belong to one
// finger.
SDL_Event Finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.tfinger.type = type;
  e.tfinger.touchId = 3;
  e.tfinger.fingerId = 41;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The position is fixed at 30, 40 in window units; the tests that check mousePosition count on it.
// The window id stays 0 unless the caller sets it.
SDL_Event MouseButton(Uint32 type, Uint8 button, Uint32 which = 0) {
  SDL_Event e{};
  e.button.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = 30;
  e.button.y = 40;
  return e;
}

SDL_Event Key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.key.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 what, int w = 0, int h = 0) {
  SDL_Event e{};
  e.window.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = w;
  e.window.data2 = h;
  return e;
}

TEST(SdlInputFeed, FingersAreScaledToTheWindowAndSynthesizedMouseIsDropped) {
  World world;
  Input& input = world.System<Input>();
  // The size has to arrive before the finger: 0.5 * 1000 and 0.25 * 500 give the 500,125 expected
  // below.
  EXPECT_TRUE(FeedSdlEvent(input, Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 500)));
  EXPECT_TRUE(FeedSdlEvent(input, Finger(SDL_FINGERDOWN, 0.5f, 0.25f)));
  // SDL's mouse copy of the same touch.
  EXPECT_FALSE(
      FeedSdlEvent(input, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
  world.Tick(kFrame);
  EXPECT_EQ(TouchSummary(input), "0:began@500,125");
  EXPECT_FALSE(input.GetMouseButton(0));

  FeedSdlEvent(input, Finger(SDL_FINGERMOTION, 0.6f, 0.25f));
  world.Tick(kFrame);
  EXPECT_EQ(TouchSummary(input), "0:moved@600,125");
  FeedSdlEvent(input, Finger(SDL_FINGERUP, 0.6f, 0.3f));
  world.Tick(kFrame);
  EXPECT_EQ(TouchSummary(input), "0:ended@600,150");
}

TEST(SdlInputFeed, ButtonsKeysAndFocusMapToTheGamesNames) {
  World world;
  Input& input = world.System<Input>();
  FeedSdlEvent(input, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
  FeedSdlEvent(input, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE));
  // A repeat is the key being held, not a new press, and the space key has no meaning here. Both
  // are refused, so backKeyPressed stays false after the tick.
  EXPECT_FALSE(FeedSdlEvent(input, Key(SDLK_ESCAPE, /*repeat=*/1)));
  EXPECT_FALSE(FeedSdlEvent(input, Key(SDLK_SPACE)));
  world.Tick(kFrame);
  // The game counts left 0, right 1, middle 2, while SDL puts the middle button before the right
  // one.
  EXPECT_TRUE(input.GetMouseButton(1));
  EXPECT_TRUE(input.GetMouseButton(2));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), (Vec2{30, 40}));
  EXPECT_FALSE(input.backKeyPressed());

  FeedSdlEvent(input, Key(SDLK_AC_BACK));
  FeedSdlEvent(input, Window(SDL_WINDOWEVENT_FOCUS_LOST));
  world.Tick(kFrame);
  EXPECT_TRUE(input.backKeyPressed());
  EXPECT_FALSE(input.hasFocus());
  // Escape works as the back key too, even though focus has not returned since the previous frame.
  FeedSdlEvent(input, Key(SDLK_ESCAPE));
  world.Tick(kFrame);
  EXPECT_TRUE(input.backKeyPressed());
}

// A high-density screen (a browser at pixel ratio 3) reports the mouse in window units, a third
// of the drawable's pixels the game works in; a desktop window's units are its pixels.
TEST(SdlInputFeed, TheMouseIsScaledFromWindowUnitsToDrawablePixels) {
  // A real window is needed because the scale comes from comparing its size with the screen size
  // given to Input.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("feed", 0, 0, 400, 200, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  // 1200 / 400 is 3, so 30, 40 becomes 90, 120; in the second row the sizes match and nothing
  // changes. Each row gets its own World, so no mouse state carries over.
  for (const auto& [drawable, expected] : {std::pair{Vec2{1200, 600}, Vec2{90, 120}}, std::pair{Vec2{400, 200}, Vec2{30, 40}}}) {
    World world;
    Input& input = world.System<Input>();
    input.SetScreenSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    SDL_Event press = MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    // Ties the click to the window whose size is to be used.
    press.button.windowID = SDL_GetWindowID(window);
    FeedSdlEvent(input, press);
    world.Tick(kFrame);
    EXPECT_EQ(input.mousePosition(), expected) << "drawable " << drawable.x << " x " << drawable.y;
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
