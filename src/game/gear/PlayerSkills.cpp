/*
 * Runs the equipped protective skill through its cycle of press, use, reload and ready, and keeps
 * the button's icon and indicator in step. Init picks the shield from the inventory's skill
 * number, so a new archer's shields must be taken before it is called. The energy and bow shields
 * share one path: a press clears their ready flag, the shield reports its end, and a delayed call
 * sets the flag again. The flying shield has no such flag and is asked directly whether it can be
 * turned.
 */
#include "game/gear/PlayerSkills.hpp"

#include "engine/core/tweens.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/gear/BowShield.hpp"
#include "game/gear/EnergyShield.hpp"
#include "game/gear/FlyingShield.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kReflectingReloadTime = 12.0f;
const engine::Color kWhite{};

constexpr int kReflectingEnergy = 3, kReflectingBow = 4, kReflectingFlying = 5;

// Skills 0 and 3 are the energy shield, 1 and 4 the bow shield, 2 and 5 the flying shield.
enum class ShieldKind { kNone, kEnergy, kBow, kFlying };
ShieldKind ShieldOf(int skill) {
  if (skill < 0 || skill > kReflectingFlying) return ShieldKind::kNone;
  // The remainder pairs each plain skill with its reflecting one: skills 1 and 4 both leave 1, and
  // adding 1 to step over kNone gives 2, kBow.
  return static_cast<ShieldKind>(skill % 3 + 1);
}
}  // namespace

void PlayerSkills::Awake() {
  // StartReload invokes these by name, so the names must match the ready_call texts in EnergyUse
  // and BowUse; otherwise the flag would stay false after the first use.
  Expose("EnergyShieldReady", [this] { is_energy_shield_reload = true; });
  Expose("BowShieldReady", [this] { is_bow_shield_reload = true; });
}

void PlayerSkills::Start() {
  // The camera mirrors the field when the archer stands on the right; the button follows.
  if (!GlobalVariables::player_potision && SkillsPanel)
    SkillsPanel->transform().SetLocalScale({-1, 1, 1});
  Init();
}

void PlayerSkills::TakeShieldsOf(engine::GameObject& player) {
  energy_shield = player.GetComponentInChildren<EnergyShield>(true);
  bow_shield = player.GetComponentInChildren<BowShield>(true);
  flying_shield = player.GetComponentInChildren<FlyingShield>(true);
}

void PlayerSkills::Init() {
  // All buttons are hidden first, so an early return for a missing shield leaves none that could
  // be pressed.
  for (auto* button : {energy_shield_bt.get(), bow_shield_bt.get(), flying_shield_bt.get()}) {
    if (button) button->SetActive(false);
  }
  const int skill = PlayerInventory::current_protective_skill;
  switch (ShieldOf(skill)) {
    case ShieldKind::kEnergy:
      if (!energy_shield) return;
      energy_shield->player_skills = this;
      EquipTimedShield(*energy_shield, EnergyUse(), energy_shield_bt,
                       energy_shield_reflecting_sprite, skill == kReflectingEnergy);
      break;
    case ShieldKind::kBow:
      if (!bow_shield) return;
      bow_shield->playe_skills = this;
      EquipTimedShield(*bow_shield, BowUse(), bow_shield_bt, bow_shield_reflecting_sprite,
                       skill == kReflectingBow);
      break;
    case ShieldKind::kFlying:
      if (!flying_shield) return;
      Show(flying_shield_bt, flying_shield_icon, flying_shield_reflecting_sprite,
           skill == kReflectingFlying);
      flying_shield->gameObject().SetActive(true);
      flying_shield->player_skills = this;
      // A recreated archer's balls are ready at once, whatever the old ones' reload showed.
      if (flying_shield->is_active) ShowReady(flying_shield_reload_img, flying_shield_icon);
      break;
    case ShieldKind::kNone:
      break;
  }
}

// Use holds references, so writing through the const parameter changes this component's own
// fields. The longer reload set for a reflecting shield therefore lasts beyond this call and is
// what StartReload reads later.
template <class TimedShield>
void PlayerSkills::EquipTimedShield(TimedShield& shield, const Use& use,
                                    engine::Ref<engine::GameObject>& button,
                                    const SpritePtr& reflecting_icon, bool reflecting) {
  Show(button, use.icon, reflecting_icon, reflecting);
  shield.gameObject().SetActive(true);
  if (reflecting) {
    shield.MakeReflecting();
    use.reload_time = kReflectingReloadTime;
  }
  RestoreLostUse(use);
}

// A press is ignored while the shield is up or still reloading. The flag cleared here stays false
// through both phases, and the reload begins only when EnergyShieldDeactivated is called, not when
// the indicator has run down.
void PlayerSkills::Shield1() {
  if (!energy_shield || energy_shield->is_active || !is_energy_shield_reload) return;
  energy_shield->Activate();
  StartUse(energy_shield_reload_img, energy_shield_icon, energy_shield->life_time);
  is_energy_shield_reload = false;
  ++uses_;
}

void PlayerSkills::Shield2() {
  if (!bow_shield || bow_shield->is_active || !is_bow_shield_reload) return;
  bow_shield->Activate();
  StartUse(bow_shield_reload_img, bow_shield_icon, bow_shield->life_time);
  is_bow_shield_reload = false;
  ++uses_;
}

void PlayerSkills::Shield3() {
  // Here is_active means ready to turn, the opposite of its sense in Shield1 and Shield2, where an
  // active shield blocks the press.
  if (!flying_shield || !flying_shield->is_active) return;
  flying_shield->ChangeDirection();
  if (engine::Tween* fill =
          StartUse(flying_shield_reload_img, flying_shield_icon, flying_shield->reload_time)) {
    // The end of the run only repaints the indicator; readiness stays with the shield, so a
    // missing image costs the picture and not the skill.
    fill->OnComplete([this] { ShowReady(flying_shield_reload_img, flying_shield_icon); });
  }
  ++uses_;
}

void PlayerSkills::EnergyShieldDeactivated() {
  StartReload(EnergyUse());
}

void PlayerSkills::BowShieldDeactivated() {
  StartReload(BowUse());
}

void PlayerSkills::CountArrow(bool reflected) {
  ++hits_taken_;
  if (reflected) ++reflected_;
}

bool PlayerSkills::IsReady() const {
  switch (ShieldOf(PlayerInventory::current_protective_skill)) {
    case ShieldKind::kEnergy:
      return energy_shield && is_energy_shield_reload && !energy_shield->is_active;
    case ShieldKind::kBow:
      return bow_shield && is_bow_shield_reload && !bow_shield->is_active;
    case ShieldKind::kFlying:
      return flying_shield && flying_shield->is_active;
    case ShieldKind::kNone:
      break;
  }
  return false;
}

bool PlayerSkills::IsShieldUp() const {
  switch (ShieldOf(PlayerInventory::current_protective_skill)) {
    case ShieldKind::kEnergy:
      return energy_shield && energy_shield->is_active;
    case ShieldKind::kBow:
      return bow_shield && bow_shield->is_active;
    case ShieldKind::kFlying:
      // The balls count as up for as long as their object is active, even while is_active is false
      // and the button cannot turn them.
      return flying_shield && flying_shield->gameObject().activeInHierarchy();
    case ShieldKind::kNone:
      break;
  }
  return false;
}

float PlayerSkills::IndicatorFill() const {
  switch (ShieldOf(PlayerInventory::current_protective_skill)) {
    case ShieldKind::kEnergy:
      return energy_shield_reload_img ? energy_shield_reload_img->fillAmount : 0;
    case ShieldKind::kBow:
      return bow_shield_reload_img ? bow_shield_reload_img->fillAmount : 0;
    case ShieldKind::kFlying:
      return flying_shield_reload_img ? flying_shield_reload_img->fillAmount : 0;
    case ShieldKind::kNone:
      break;
  }
  return 0;
}

void PlayerSkills::Show(engine::Ref<engine::GameObject>& button, engine::Ref<engine::Image>& icon,
                        const SpritePtr& reflecting_icon, bool reflecting) {
  if (button) button->SetActive(true);
  if (reflecting && icon && reflecting_icon) icon->sprite = reflecting_icon;
}

engine::Tween* PlayerSkills::StartUse(engine::Ref<engine::Image>& reload_img,
                                      engine::Ref<engine::Image>& icon, float duration) {
  if (icon) icon->color = deactive_color;
  if (!reload_img) return nullptr;
  // An earlier run on the same image would go on writing fillAmount and pull against the new one,
  // so it is cancelled before the fill is set to full.
  world().tweens().CancelAll(reload_img->gameObject());
  reload_img->fillAmount = 1;
  reload_img->color = wail_color;
  return &engine::TweenFillAmount(world(), *reload_img, 0, duration);
}

void PlayerSkills::StartReload(const Use& use) {
  // One reload per use, whatever reports the use's end.
  CancelInvoke(use.ready_call);
  Invoke(use.ready_call, use.reload_time);
  if (!use.reload_img) return;
  world().tweens().CancelAll(use.reload_img->gameObject());
  use.reload_img->color = kWhite;
  // Copied because the Use passed in is a temporary that is gone long before the fill ends; the
  // lambda keeps its own reference and checks that the icon still exists.
  engine::Ref<engine::Image> icon = use.icon;
  engine::TweenFillAmount(world(), *use.reload_img, 1, use.reload_time).OnComplete([icon] {
    if (icon) icon->color = kWhite;
  });
}

void PlayerSkills::RestoreLostUse(const Use& use) {
  // A shield destroyed with its archer never reported the end of its use: nothing would ever
  // make the skill ready again.
  if (use.ready || IsInvoking(use.ready_call)) return;
  use.ready = true;
  ShowReady(use.reload_img, use.icon);
}

void PlayerSkills::ShowReady(engine::Ref<engine::Image>& reload_img,
                             engine::Ref<engine::Image>& icon) {
  if (icon) icon->color = kWhite;
  if (!reload_img) return;
  world().tweens().CancelAll(reload_img->gameObject());
  reload_img->fillAmount = 1;
  reload_img->color = kWhite;
}

}  // namespace game
