#pragma once
// The few building blocks every screen of the game is made of: panels, labels, buttons and
// switches on a canvas, in reference units of a 1920 x 1080 screen (y up).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {
class World;
}

namespace content::ui {

// Where an element sits in its parent: anchors (fractions of the parent's rect), the anchored
// position of its pivot and its size.
struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 position;
  engine::Vec2 size{100, 100};
  engine::Vec2 pivot{0.5f, 0.5f};
  // Spread between the parent's corners instead: `size` is then what is left out (negative).
  bool stretch = false;
};
// Stretches over the whole parent.
Place Fill();

// A screen-space canvas drawn above the battlefield at `sorting_order`.
engine::GameObject& AddCanvas(engine::World& world, const std::string& name, int sorting_order);
// A bare element: a RectTransform and nothing else, for grouping.
engine::GameObject& AddElement(engine::World& world, engine::GameObject& parent, const std::string& name,
                               const Place& place);
// A rounded, framed board with no meaning of its own (a frame, a badge).
engine::Image& AddBoard(engine::World& world, engine::GameObject& parent, const std::string& name,
                        const Place& place, engine::Color color);
// A board that is a panel: a screen or pop-up shown and hidden as one (listed as open in reports).
engine::Image& AddPanel(engine::World& world, engine::GameObject& parent, const std::string& name,
                        const Place& place, engine::Color color);
// An invisible panel that only groups what it holds.
engine::GameObject& AddPanelGroup(engine::World& world, engine::GameObject& parent, const std::string& name,
                                  const Place& place);
// A flat rectangle (shading over the screen, bars).
engine::Image& AddRect(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const Place& place, engine::Color color);
engine::Image& AddIcon(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const Place& place, std::shared_ptr<const engine::VectorSprite> sprite);
engine::Text& AddLabel(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const Place& place, const std::string& text, int font_size,
                       engine::TextAnchor alignment = engine::TextAnchor::kMiddleCenter,
                       engine::Color color = engine::Color::Rgb(250, 246, 236));

// The house look of light text over the battlefield or a picture: a dark rim and a short shadow,
// so it reads over a white cloud as over the ground.
inline constexpr engine::TextEffect kTextOverScene{engine::Color::Rgb(36, 24, 16, 0.9f), 0.05f, {0.03f, 0.045f}};
engine::Text& OverScene(engine::Text& text);

struct ButtonLook {
  engine::Color face = engine::Color::Rgb(92, 150, 62);
  int font_size = 48;
  engine::Color text = engine::Color::Rgb(250, 246, 236);
};
// A framed button with a centred caption (empty: none) on a child named NAME + "Text". `click`
// runs on a click.
engine::Button& AddButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                          const Place& place, const std::string& caption, std::function<void()> click,
                          const ButtonLook& look = {});
// The caption of a button made by AddButton (null when it has none).
engine::Text* CaptionOf(engine::Button& button);

// Sprites of the interface, in unit squares (0..1), drawn stretched to their rect.
std::shared_ptr<const engine::VectorSprite> BoardSprite(engine::Color fill);
// The outline of a board alone: a highlight laid over a control.
std::shared_ptr<const engine::VectorSprite> FrameSprite(engine::Color line);
std::shared_ptr<const engine::VectorSprite> CoinSprite();
std::shared_ptr<const engine::VectorSprite> SpeakerSprite(bool on);
std::shared_ptr<const engine::VectorSprite> NoteSprite(bool on);
std::shared_ptr<const engine::VectorSprite> PauseSprite();
std::shared_ptr<const engine::VectorSprite> PlaySprite();
std::shared_ptr<const engine::VectorSprite> CrossSprite();

}  // namespace content::ui
