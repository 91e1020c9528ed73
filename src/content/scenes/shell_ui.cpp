/*
 * Lays out the pieces that several screens are put together from, and ties the click sound to
 * their buttons. The placing helpers build on one another: the short Anchored calls the long one,
 * which starts from At, while Inset starts from a stretched place. The builders below them add
 * objects to the world and hand back references to the parts a screen still has to fill or wire
 * up. No state is kept between calls.
 */
#include "content/scenes/shell_ui.hpp"

#include <utility>

#include "content/ui/menu_icons.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"

namespace content {
namespace {
constexpr engine::Color kShellUiShade{0, 0, 0, 0.55f};
constexpr int kPopupTitleSize = 64;
}  // namespace

ui::Place At(engine::Vec2 position, engine::Vec2 size) {
  ui::Place place;
  place.position = position;
  place.size = size;
  return place;
}

ui::Place Anchored(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  return Anchored(anchor, position, size, {0.5f, 0.5f});
}

ui::Place Anchored(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot) {
  ui::Place place = At(position, size);
  place.anchor = anchor;
  place.pivot = pivot;
  return place;
}

// The size of a stretched place is an addition to the parent's, so callers pass negative numbers:
// {-36, -36} on a 150-unit frame gives 114 by 114.
ui::Place Inset(engine::Vec2 shrink) {
  ui::Place place = ui::Fill();
  place.size = shrink;
  return place;
}

ui::ButtonLook Look(engine::Color face, int font_size, engine::Color text) {
  ui::ButtonLook look;
  look.face = face;
  look.font_size = font_size;
  look.text = text;
  return look;
}

// The shade goes in before the board, so the board lies over it. Callers add their content to
// `board` but show and hide `panel`; hiding only the board would leave the shade up.
Popup AddPopup(engine::World& world, engine::GameObject& canvas, const std::string& name, engine::Vec2 size,
               const std::string& title) {
  engine::GameObject& panel = ui::AddPanelGroup(world, canvas, name, ui::Fill());
  ui::AddRect(world, panel, name + "Shade", ui::Fill(), kShellUiShade);
  engine::GameObject& board = ui::AddBoard(world, panel, name + "Board", At({0, 0}, size), kBoardColor).gameObject();
  ui::AddLabel(world, board, name + "Title", Anchored({0.5f, 1}, {0, -70}, {size.x - 80, 90}),
               title, kPopupTitleSize);
  return {panel, board};
}

engine::Text& AddTitle(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const ui::Place& place, const std::string& text, int font_size) {
  return ui::OverScene(ui::AddLabel(world, parent, name, place, text, font_size));
}

engine::Text& AddBackgroundSwitchFace(engine::World& world, engine::GameObject& face, const std::string& name,
                                      float height) {
  // Fractions of the face height. At 200 units the picture is 110 square and reaches down to -21,
  // while the value's box begins at -26, so the two never touch; the font size rounds to 46.
  constexpr float kPicture = 0.55f, kPictureRise = 0.17f, kValueDrop = 0.28f, kValueSize = 0.23f;
  ui::AddIcon(world, face, name + "Icon", At({0, kPictureRise * height}, {kPicture * height, kPicture * height}),
              ui::PictureSprite());
  return ui::AddLabel(world, face, name + "Value", At({0, -kValueDrop * height}, {0.9f * height, 0.3f * height}), "",
                      static_cast<int>(kValueSize * height + 0.5f));
}

engine::Toggle& AddCheckBox(engine::World& world, engine::GameObject& parent, const std::string& name,
                            const ui::Place& place, const std::string& label) {
  // The toggle sits on the box, not on the row. The box fills the row's first 90 units and the
  // label starts at 130.
  engine::GameObject& row = ui::AddElement(world, parent, name + "Row", place);
  engine::Image& box = ui::AddBoard(world, row, name, Anchored({0, 0.5f}, {45, 0}, {90, 90}), kPlayColor);
  auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
  toggle.graphic = &ui::AddIcon(world, box.gameObject(), name + "Check", At({0, 0}, {64, 64}), ui::CheckSprite());
  ui::AddLabel(world, row, name + "Label", Anchored({0, 0.5f}, {130, 0}, {700, 90}, {0, 0.5f}), label, 44,
               engine::TextAnchor::kMiddleLeft);
  return toggle;
}

// The sound is looked at on each press, so a click whose sound object is gone still acts. `action`
// is called unchecked and must not be empty.
std::function<void()> WithClick(engine::Ref<game::ButtonSound> sound, std::function<void()> action) {
  return [sound, action = std::move(action)] {
    if (sound) sound->PlaySound();
    action();
  };
}

game::ButtonSound& AddButtonSound(engine::World& world) {
  auto& sound = world.CreateObject("ButtonSound").AddComponent<game::ButtonSound>();
  sound.click_sound = world.System<engine::AudioSystem>().Clip("button_click_sound");
  return sound;
}

}  // namespace content
