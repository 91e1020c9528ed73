#pragma once
// Dresses the menu archer in the chosen gear: the helmet on its head, the bow, spear, shuriken
// and axe pictures, the second-weapon, skill and weapon-slot icons of the menu, and the chosen
// projectile templates for the menu's throws. The shop calls it after every purchase or change,
// so the archer shows the new gear at once. Item numbers are read from PlayerInventory.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/ui/image.hpp"

namespace game {

class PlayerAimingSpear_0;
class PlayerAimingShuriken_0;

class EquipOnPlayer : public engine::Component {
 public:
  using Sprite = std::shared_ptr<const engine::VectorSprite>;

  engine::ObjectTemplate player_helmet;
  engine::Vec2 player_helmet_coords;
  engine::Ref<engine::GameObject> player_head;
  engine::Ref<engine::GameObject> current_hat;
  std::vector<Sprite> bows;
  engine::Ref<engine::SpriteRenderer> player_bow_spr_rnd;
  std::vector<Sprite> spears, spears_blade;
  engine::Ref<engine::SpriteRenderer> player_spear_spr_rnd, player_spears_blade_spr_rnd;
  std::vector<Sprite> shuriken;
  engine::Ref<engine::SpriteRenderer> player_shuriken_spr_rnd;
  std::vector<Sprite> axes;
  engine::Ref<engine::SpriteRenderer> player_axe_spr_rnd;
  engine::Ref<engine::Image> current_skill;
  std::vector<Sprite> skill_sprites;
  std::vector<Sprite> icons_of_all_weapons;
  Sprite empty_slot_img;
  std::vector<engine::Ref<engine::Image>> weapons_slots_icons;
  std::vector<engine::Ref<engine::GameObject>> delete_buttons;
  engine::Ref<PlayerAimingSpear_0> player_aiming_spear_0;
  engine::Ref<PlayerAimingShuriken_0> player_aiming_shuriken_0;
  engine::Ref<engine::Image> second_weapon_img;
  engine::Ref<engine::GameObject> snow;
  // The axe picture's head, beside the handle `player_axe_spr_rnd` shows.
  std::vector<Sprite> axes_head;
  engine::Ref<engine::SpriteRenderer> player_axe_head_spr_rnd;

  void Start() override;

  void SpawnHat();
  void PutHatOnHead(int hat_id);
  void SpawnBow();
  void SpawnSpear();
  void SpawnShuriken();
  void SpawnAxe();
  void EquipSkill();
  void LoadWeaponSlots();
  void AddEquipmentBonus();

 private:
  void SpawnSpearIcon();
  void SpawnShurikenIcon();
  void SpawnAxeIcon();
  void ShowSecondWeaponIcon(const char* path, int id);
  void RemoveHat();
};

}  // namespace game
