#include "content/scenes/skill_panel.hpp"

#include <functional>
#include <string>

#include "content/art/skill_art.hpp"
#include "content/scenes/shell_ui.hpp"
#include "content/tuning/skill_tuning.hpp"
#include "content/ui/ui_kit.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kButtonFace = Color::Rgb(44, 32, 24, 0.78f);
// Over the battle's controls, under the pop-ups.
constexpr int kSkillsOrder = 2;
// The bottom corner across from the weapon slots: on the earth strip under the enemies, clear
// of the sky the arrows fly through, and under the resting thumb.
constexpr Vec2 kButtonCentre{-135, 115};
constexpr float kSkillPanelButton = 170;
constexpr float kRingInset = 10, kSkillPanelIconInset = 34;

// One skill's button with its icon and indicator ring, written into the bar's fields.
void AddSkillButton(engine::World& world, GameObject& panel, const char* name, int skill,
                    std::function<void()> press, engine::Ref<GameObject>& button,
                    engine::Ref<engine::Image>& reload_img, engine::Ref<engine::Image>& icon) {
  engine::Button& made = ui::AddButton(
      world, panel, name, {.anchor = {1, 0}, .position = kButtonCentre, .size = {kSkillPanelButton, kSkillPanelButton}},
      "", std::move(press), {.face = kButtonFace});
  GameObject& face = made.gameObject();
  icon = &ui::AddIcon(world, face, std::string(name) + "_icon",
                      Inset({-2 * kSkillPanelIconInset, -2 * kSkillPanelIconInset}), art::SkillIcon(skill));
  engine::Image& ring =
      ui::AddIcon(world, face, std::string(name) + "_reload_img",
                  Inset({-2 * kRingInset, -2 * kRingInset}), art::SkillIndicatorRing());
  ring.fillMethod = engine::FillMethod::kRadial360;
  ring.fillOrigin = 2;  // from the top, like a clock
  reload_img = &ring;
  face.SetActive(false);
  button = &face;
}
}  // namespace

game::PlayerSkills& AddSkillPanel(engine::World& world, game::SingleGameController_1& controller) {
  GameObject& canvas = ui::AddCanvas(world, "Skills_Canvas", kSkillsOrder);
  controller.Skills_Canvas = &canvas;
  GameObject& panel = ui::AddElement(world, canvas, "SkillsPanel", ui::Fill());
  // Apart from the canvas, which the game over hides: the reloads run on.
  auto& skills = world.CreateObject("PlayerSkills").AddComponent<game::PlayerSkills>();
  skills.SkillsPanel = &panel;
  skills.deactive_color = tuning::kSkillDeactiveColor;
  skills.wail_color = tuning::kSkillWailColor;
  skills.energy_shield_reload_time = tuning::kEnergyShieldReloadTime;
  skills.bow_shield_reload_time = tuning::kBowShieldReloadTime;

  engine::Ref<game::PlayerSkills> bar = &skills;
  const auto press = [bar](void (game::PlayerSkills::*use)()) {
    return [bar, use] {
      if (bar) (bar.get()->*use)();
    };
  };
  AddSkillButton(world, panel, "energy_shield_bt", 0, press(&game::PlayerSkills::Shield1),
                 skills.energy_shield_bt, skills.energy_shield_reload_img,
                 skills.energy_shield_icon);
  AddSkillButton(world, panel, "bow_shield_bt", 1, press(&game::PlayerSkills::Shield2),
                 skills.bow_shield_bt, skills.bow_shield_reload_img, skills.bow_shield_icon);
  AddSkillButton(world, panel, "flying_shield_bt", 2, press(&game::PlayerSkills::Shield3),
                 skills.flying_shield_bt, skills.flying_shield_reload_img,
                 skills.flying_shield_icon);
  skills.energy_shield_reflecting_sprite = art::SkillIcon(3);
  skills.bow_shield_reflecting_sprite = art::SkillIcon(4);
  skills.flying_shield_reflecting_sprite = art::SkillIcon(5);
  return skills;
}

}  // namespace content
