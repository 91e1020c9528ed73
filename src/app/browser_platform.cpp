#include <SDL.h>
#include <emscripten.h>

#include "app/platform.hpp"
#include "engine/services/browser_device.hpp"
#include "engine/services/browser_web.hpp"

namespace app {
namespace {

FrameLoop& Loop() {
  static FrameLoop loop;
  return loop;
}

// The page's part after each frame: the first frame resolves its "ready" promise, and the save
// folder is written to the browser's storage when the frame committed anything.
EM_JS(void, PageAfterFrame, (), {
  if (Module.fletchmoorAfterFrame) Module.fletchmoorAfterFrame();
});

EM_JS(void, PageEnded, (), {
  if (Module.fletchmoorEnded) Module.fletchmoorEnded();
});

void Step() {
  if (!Loop().frame()) {
    emscripten_cancel_main_loop();
    PageEnded();
    return;
  }
  PageAfterFrame();
}

}  // namespace

std::unique_ptr<engine::DeviceService> CreatePlatformDevice(const std::string& region, const std::string& language) {
  return std::make_unique<engine::BrowserDevice>(region, language);
}

std::unique_ptr<engine::WebService> CreatePlatformWeb() { return std::make_unique<engine::BrowserWeb>(); }

// The page's canvas is always there to draw on.
std::string MissingDisplay() { return {}; }

void RunFrameLoop(FrameLoop loop) {
  Loop() = std::move(loop);
  // The display paces the frames; the caller's stack stays as it is, as the frames need it.
  emscripten_set_main_loop(Step, 0, /*simulate_infinite_loop=*/true);
}

}  // namespace app

// The page's test hook reads the run report through this.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fletchmoor_report() {
  static std::string text;
  text = app::Loop().report ? app::Loop().report() : "{}";
  return text.c_str();
}

// The browser's back gesture or button, as the phone's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void fletchmoor_back() {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&event);
  }
}

// A hidden page is the application losing focus (the battle pauses), a shown one regaining it.
extern "C" EMSCRIPTEN_KEEPALIVE void fletchmoor_focus(int focused) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
}
