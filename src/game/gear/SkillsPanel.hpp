#pragma once
// The shop's six protective skills: bought once, then equipped; one is equipped at a time and
// another can only replace it.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/gear/EquipOnPlayer.hpp"

namespace game {

class SkillsPanel : public engine::Component {
 public:
  static constexpr int kNoSkill = -1;

  engine::Ref<EquipOnPlayer> equip_on_player;  // the menu archer
  std::vector<engine::Ref<engine::Image>> slots_images;  // by skill number
  std::vector<engine::Ref<engine::Button>> buy_buttons_for_skills;
  std::vector<engine::Ref<engine::Button>> equip_buttons_for_skills;
  std::vector<engine::Ref<engine::GameObject>> equipped_marks;
  std::vector<int32_t> skills_cost;
  const engine::AudioClip* buy_sound = nullptr;
  const engine::AudioClip* button_click_sound = nullptr;

  void Start() override;

  void CheckEquipment();
  void CheckEquipSkill(int id);
  // Skill `id` when it is for sale and the balance covers it; otherwise nothing happens.
  void Buy(int id);
  void BuySkill(int id);
  // Equips skill `id` if it is owned.
  void EquipSkill(int id);
  void CheckEquipButtons(int id);

  static bool Owned(int id);

 private:
  void Wear(int id);
};

}  // namespace game
