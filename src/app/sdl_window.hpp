#pragma once
// The desktop window: SDL events in, the frame's draw list out, paced by vsync.
#include <memory>
#include <string>

#include "engine/core/math.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Input;
class RenderSystem;
class SdlBackend;
}  // namespace engine

namespace app {

class SdlWindow {
 public:
  ~SdlWindow();
  struct OpenError {
    std::string message;
    bool no_display = false;  // nothing to show a window on, as opposed to a window that failed
  };
  // Null with `error` set when no window can be opened.
  static std::unique_ptr<SdlWindow> Open(int width, int height, bool fullscreen, OpenError& error);

  // Feeds this frame's events to the input; false once the window was closed.
  bool PumpEvents(engine::Input& input);
  engine::Vec2 DrawableSize() const;
  void Present(engine::RenderSystem& render);

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::SdlBackend> backend_;
  const void* backend_textures_ = nullptr;
};

}  // namespace app
