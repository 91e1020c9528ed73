#pragma once
// Dresses the battle's archer in the equipped gear and applies the gear's bonuses to the battle:
// the helmet on the head, the bow, spear, shuriken and axe pictures, the thrown weapons'
// templates, and health, trajectory and gold bonuses. The continue re-points it to the new
// archer and dresses that one again.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/scene/sprite_renderer.hpp"

namespace game {

class HelmetController;
class PlayerHPD;
class PlayerAimingSpear;
class PlayerAimingShuriken;

class PlayerEquipment : public engine::Component {
 public:
  using Sprites = std::vector<std::shared_ptr<const engine::VectorSprite>>;
  static inline engine::Ref<PlayerEquipment> instance;

  engine::ObjectTemplate player_helmet;
  engine::Vec2 player_helmet_coords;
  engine::Ref<engine::GameObject> player_head;
  Sprites bows;
  engine::Ref<engine::SpriteRenderer> player_bow_spr_rnd;
  Sprites spears;
  engine::Ref<engine::SpriteRenderer> player_spear_spr_rnd;
  Sprites spears_blade;
  engine::Ref<engine::SpriteRenderer> player_spears_blade_spr_rnd;
  engine::Ref<engine::SpriteRenderer> player_shuriken_spr_rnd;
  Sprites shurikens;
  Sprites axes;
  engine::Ref<engine::SpriteRenderer> player_axe_spr_rnd;
  // Our axes draw the head apart from the handle, as the thrown axe's blade is a node of its own.
  Sprites axes_head;
  engine::Ref<engine::SpriteRenderer> player_axe_head_spr_rnd;
  engine::Ref<PlayerHPD> player_hp;
  engine::Ref<PlayerAimingSpear> player_aiming_spear;
  engine::Ref<PlayerAimingShuriken> player_aiming_shuriken;

  void Awake() override;
  void Start() override { Init(); }

  void Init();
  void PutHatOnHead();
  void SpawnHat() { PutHatOnHead(); }
  void SpawnBow();
  void SpawnSpear();
  void SpawnShuriken();
  void SpawnAxe();
  virtual void AddEquipmentBonus();
  void RemoveHelmet();

  // The helmet on the archer's head, null when bare or knocked off.
  HelmetController* worn_helmet() const;
  // The bow number whose picture the archer shows.
  int shown_bow() const { return bow_; }
  // Whether this helmet is the one the dressing put on the archer (knocked off or not).
  bool Dressed(const HelmetController& helmet) const { return helmet_.get() == &helmet; }

 private:
  void LoadHelmet();
  void Load(engine::ObjectTemplate& bullet, std::string_view prefix, int id);

  engine::Ref<HelmetController> helmet_;
  int bow_ = 0;
  int loaded_helmet_ = 0;
};

}  // namespace game
