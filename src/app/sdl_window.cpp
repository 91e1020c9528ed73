#include "app/sdl_window.hpp"

#include <SDL.h>

#include <cstring>

#include "app/platform.hpp"
#include "engine/input/input.hpp"
#include "engine/input/sdl_input_feed.hpp"
#include "engine/render/sdl_backend.hpp"
#include "engine/scene/render_system.hpp"

namespace app {
namespace {

// SDL falls back to drivers that draw nowhere; a windowed game on them would run unseen forever.
bool DrawsNowhere(const char* driver) {
  return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
         std::strcmp(driver, "dummy") == 0;
}

}  // namespace

// Goes in reverse order of creation: the back end uses the renderer, and the renderer belongs to
// the window. The null checks serve an Open that failed halfway. Quitting the subsystem balances
// the one successful start in Open.
SdlWindow::~SdlWindow() {
  backend_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(int width, int height, bool fullscreen, OpenError& error) {
  error.no_display = true;
  if (error.message = MissingDisplay(); !error.message.empty()) return nullptr;
  // Phones deliver touches only; on the desktop the mouse already acts as finger 0.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error.message = std::string("video did not start: ") + SDL_GetError();
    return nullptr;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); DrawsNowhere(driver)) {
    error.message = std::string("SDL's video driver \"") + (driver ? driver : "") + "\" shows no window";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  error.no_display = false;
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  // A browser's canvas gets the device's pixels (sharp art on phones); desktops have them already.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  w->window_ = SDL_CreateWindow("Fletchmoor 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, flags);
  if (!w->window_) {
    error.message = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error.message = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  return w;
}

bool SdlWindow::PumpEvents(engine::Input& input) {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    // A quit event does not stop the loop, so events queued after it still reach the input.
    if (event.type == SDL_QUIT) open = false;
    engine::FeedSdlEvent(input, event);
  }
  // Read after the events, so a resize among them already counts for this frame.
  const engine::Vec2 size = DrawableSize();
  input.SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
  return open;
}

engine::Vec2 SdlWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// The back end keeps to the texture store it was made with, so it is replaced when the store's
// address changes.
void SdlWindow::Present(engine::RenderSystem& render) {
  // One back end per texture store: the store lives as long as the world's render system.
  if (!backend_ || backend_textures_ != &render.textures()) {
    backend_ = std::make_unique<engine::SdlBackend>(renderer_, render.textures());
    backend_textures_ = &render.textures();
  }
  backend_->Clear(render.clearColor());
  backend_->Draw(render.drawList());
  SDL_RenderPresent(renderer_);
}

}  // namespace app
