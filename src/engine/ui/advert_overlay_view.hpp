#pragma once
// Draws the desktop advert as an overlay of the game's own interface: a dimmed screen, the
// advert's title, its countdown and a close button wired back to the advert service. Its objects
// carry names of their own, so scripts can tap the close button and reports tell the texts apart.
// While it shows, the game under it is frozen and gets no input; it covers every other control.
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/world_system.hpp"

namespace engine {

class World;
class DesktopAdverts;
class Text;
class Button;

class AdvertOverlayView : public WorldSystem {
 public:
  static constexpr const char* kRoot = "AdvertOverlay";
  static constexpr const char* kCloseButton = "AdvertClose";

  explicit AdvertOverlayView(World& world) : world_(world) {}
  void Show(DesktopAdverts& adverts) { adverts_ = &adverts; }

  // Runs after the interface has taken this frame's presses and before the frame's time is set.
  void BeginFrame() override;

 private:
  void Build();

  World& world_;
  DesktopAdverts* adverts_ = nullptr;
  Ref<GameObject> root_;
  Ref<Text> title_;
  Ref<Text> countdown_;
  Ref<Text> close_label_;
  Ref<Button> close_;
};

}  // namespace engine
