#pragma once
// The battle's skill bar: the button of the equipped protective skill, which raises its shield
// or turns the flying shield, and the indicator that shows the shield in use and its reload.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/tweens.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/ui/image.hpp"

namespace game {

class EnergyShield;
class BowShield;
class FlyingShield;

class PlayerSkills : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<const engine::VectorSprite>;

  engine::Ref<EnergyShield> energy_shield;
  engine::Ref<BowShield> bow_shield;
  engine::Ref<FlyingShield> flying_shield;
  bool is_energy_shield_reload = true;  // ready
  bool is_bow_shield_reload = true;     // ready
  float energy_shield_reload_time = 0;
  engine::Ref<engine::Image> energy_shield_reload_img;
  engine::Ref<engine::Image> energy_shield_icon;
  SpritePtr energy_shield_reflecting_sprite;
  float bow_shield_reload_time = 0;
  engine::Ref<engine::Image> bow_shield_reload_img;
  engine::Ref<engine::Image> bow_shield_icon;
  SpritePtr bow_shield_reflecting_sprite;
  engine::Ref<engine::Image> flying_shield_reload_img;
  engine::Ref<engine::Image> flying_shield_icon;
  SpritePtr flying_shield_reflecting_sprite;
  engine::Ref<engine::GameObject> energy_shield_bt, bow_shield_bt, flying_shield_bt;
  engine::Color deactive_color;
  engine::Color wail_color;
  engine::Ref<engine::GameObject> SkillsPanel;

  void Awake() override;
  void Start() override;

  // Takes the three shields of a (recreated) archer; Init then equips the right one.
  void TakeShieldsOf(engine::GameObject& player);
  void Init();
  void Shield1();
  void Shield2();
  void Shield3();
  void EnergyShieldDeactivated();
  void BowShieldDeactivated();
  // Every enemy arrow a shield took in this battle.
  void CountArrow(bool reflected);

  // For the report: the equipped skill's button can be pressed, its shield is up.
  bool IsReady() const;
  bool IsShieldUp() const;
  float IndicatorFill() const;
  int uses() const { return uses_; }
  int hits_taken() const { return hits_taken_; }
  int reflected() const { return reflected_; }

 private:
  // One use of the energy or bow shield, from the press to the end of its reload.
  struct Use {
    bool& ready;
    float& reload_time;
    engine::Ref<engine::Image>& reload_img;
    engine::Ref<engine::Image>& icon;
    const char* ready_call;
  };
  Use EnergyUse() {
    return {is_energy_shield_reload, energy_shield_reload_time, energy_shield_reload_img,
            energy_shield_icon, "EnergyShieldReady"};
  }
  Use BowUse() {
    return {is_bow_shield_reload, bow_shield_reload_time, bow_shield_reload_img, bow_shield_icon,
            "BowShieldReady"};
  }

  // The energy or bow shield switched on and made reflecting for skills 3 and 4.
  template <class TimedShield>
  void EquipTimedShield(TimedShield& shield, const Use& use,
                        engine::Ref<engine::GameObject>& button, const SpritePtr& reflecting_icon,
                        bool reflecting);
  void Show(engine::Ref<engine::GameObject>& button, engine::Ref<engine::Image>& icon,
            const SpritePtr& reflecting_icon, bool reflecting);
  // The icon dims and the indicator runs down over `duration`; returns that run (null: no
  // indicator).
  engine::Tween* StartUse(engine::Ref<engine::Image>& reload_img, engine::Ref<engine::Image>& icon,
                          float duration);
  void StartReload(const Use& use);
  void RestoreLostUse(const Use& use);
  void ShowReady(engine::Ref<engine::Image>& reload_img, engine::Ref<engine::Image>& icon);

  int uses_ = 0;
  int hits_taken_ = 0;
  int reflected_ = 0;
};

}  // namespace game
