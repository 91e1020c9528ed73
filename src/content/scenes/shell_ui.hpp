#pragma once
// Pieces the shell's screens share: pop-ups over a shaded screen, outlined titles, and buttons
// that click before they act.
#include <functional>
#include <string>

#include "content/ui/ui_kit.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/toggle.hpp"
#include "game/shell/ButtonSound.hpp"

namespace content {

inline constexpr engine::Color kBoardColor = engine::Color::Rgb(112, 78, 52);
inline constexpr engine::Color kPlayColor = engine::Color::Rgb(92, 150, 62);
inline constexpr engine::Color kWoodButton = engine::Color::Rgb(156, 104, 58);
inline constexpr engine::Color kRefuseColor = engine::Color::Rgb(170, 72, 58);
inline constexpr engine::Color kInk = engine::Color::Rgb(58, 38, 24);

// Places in a parent: centred on a point from its centre; centred (or pivoted) on a point from an
// anchor at a fraction of it; stretched over it less a margin.
ui::Place At(engine::Vec2 position, engine::Vec2 size);
ui::Place Anchored(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
ui::Place Anchored(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot);
ui::Place Inset(engine::Vec2 shrink);
ui::ButtonLook Look(engine::Color face, int font_size = 48, engine::Color text = engine::Color::Rgb(250, 246, 236));

struct Popup {
  engine::GameObject& panel;  // shown and hidden as one; its shade catches presses behind it
  engine::GameObject& board;
};
// A pop-up board of `size` in the middle of the screen over a shade, with a title along its top.
Popup AddPopup(engine::World& world, engine::GameObject& canvas, const std::string& name, engine::Vec2 size,
               const std::string& title);

// A large caption with the rim and shadow of text over the scene, readable over any picture.
engine::Text& AddTitle(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const ui::Place& place, const std::string& text, int font_size);

// The background switch's face, as the settings and the pause menu show it: the picture above its
// value (the picture's number or "OFF"), sized to a face `height` units tall. Returns the value.
engine::Text& AddBackgroundSwitchFace(engine::World& world, engine::GameObject& face, const std::string& name,
                                      float height);

// A check box named `name` with its label to the right, in a row of `place`.
engine::Toggle& AddCheckBox(engine::World& world, engine::GameObject& parent, const std::string& name,
                            const ui::Place& place, const std::string& label);

// Plays the click, then acts.
std::function<void()> WithClick(engine::Ref<game::ButtonSound> sound, std::function<void()> action);

// The menu's click: one ButtonSound object with the interface click clip.
game::ButtonSound& AddButtonSound(engine::World& world);

}  // namespace content
