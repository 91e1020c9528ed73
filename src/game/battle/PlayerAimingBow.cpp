/*
 * Turns a drag into a bow pose and a release into arrows. While the bow is held, `PowerArrorTimer`
 * runs down two waits in turn and then sets `power_arrow_activated`, the flag by which
 * `LunchArrow` picks the simple or the power launch. A completed launch clears the flag and
 * restarts the waits. `Init` has to run before the timer, because both waits start at zero and
 * would otherwise arm a power arrow almost at once.
 */
#include "game/battle/PlayerAimingBow.hpp"

#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/battle/PlayerWeaponController.hpp"
#include "game/gear/CurrentWeapon.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
using engine::Vec2;

constexpr float kPlayerAimingBowMaxAngle = 65.0f;
constexpr int kTripleArrow = 5;
// Added to the vertical part of the launch force, so it is not an angle. A force of (1000, 100)
// gives side arrows (1000, 500) and (1000, -300).
constexpr float kFanSpread = 400.0f;
constexpr float kBow5InnerSpread = 250.0f, kBow5OuterSpread = 450.0f;

// Ids start at 1 while `power_bullets` starts at 0, hence the `b - 1` when a template is picked.
bool IsPowerBow(int bow_id) { return bow_id >= 1 && bow_id <= 6; }
}  // namespace

PlayerAimingBow::PlayerAimingBow() : BowAiming(kPlayerAimingBowMaxAngle) {}

void PlayerAimingBow::Awake() {
  BowAiming::Awake();
  Expose("DeactivatePowerArrow", [this] { DeactivatePowerArrow(); });
}

void PlayerAimingBow::Init() {
  InitRig();
  RestartHold();
  LoadPowerArrowEffect();
}

void PlayerAimingBow::RestartHold() {
  current_arrow_holding_time = base_arrow_holding_time;
  second_current_arrow_holding_time = second_base_arrow_holding_time;
}

// The effect becomes a child of the bow point at local zero, so it follows the bow. Other bow ids,
// or a missing bow point, load neither effect nor sound.
void PlayerAimingBow::LoadPowerArrowEffect() {
  const int b = PlayerInventory::current_bow_id;
  if (!IsPowerBow(b) || !bow_point) return;
  const std::string id = std::to_string(b);
  if (engine::GameObject* effect = world().Instantiate("Prefabs/PowerArrowEffects/BowEffects/PAAE_" + id,
                                                       &bow_point->transform())) {
    effect->transform().SetLocalPosition({0, 0, 0});
    power_arrow_activate_effect = effect->GetComponent<engine::ParticleSystem>();
  }
  power_arrow_sound = world().System<engine::AudioSystem>().Clip("Prefabs/PowerArrowEffects/Sounds/PAS_" + id);
}

void PlayerAimingBow::RotateAimingBlog(Vec2 pos1, Vec2 pos2) { AimFromDrag(pos1, pos2); }

// A release with the bow not drawn ends here, before an arrow is launched, counted or spent.
void PlayerAimingBow::LunchArrow() {
  if (!Drawn()) return;
  UndrawString();
  HideNockedArrow();
  if (power_arrow_activated) {
    LaunchPowerArrow();
  } else {
    LaunchSimpleArrow();
  }
}

// The power flag and the waits are not touched here, so a power arrow already armed stays armed
// for the next pull.
void PlayerAimingBow::LowerBow() {
  UndrawString();
  HideNockedArrow();
  Reset_R_arm_part();
  power = 0;
  previous_fingerVector = {};
}

// With no weapon panel the kind is 0, the one kind for which `PowerArrorTimer` runs.
int PlayerAimingBow::CurrentArrowKind() const {
  const CurrentWeapon* current = CurrentWeapon::instance.get();
  return current ? current->current_weapon_id : 0;
}

void PlayerAimingBow::CountArrows(int count) { Player_statistics::arrows_count += count; }

void PlayerAimingBow::SpendArrow(int kind) {
  if (GameInventoryPanel* panel = GameInventoryPanel::instance.get()) panel->SpendArrow(kind);
}

// The kind is used directly as an index into `bullets`; a kind outside the list launches nothing
// and costs nothing.
void PlayerAimingBow::LaunchSimpleArrow() {
  const int kind = CurrentArrowKind();
  if (kind < 0 || kind >= static_cast<int>(bullets.size())) return;
  force = LaunchForce();
  bulletInstance = Shoot(bullets[kind], force);
  std::vector<engine::GameObject*> shots{bulletInstance.get()};
  if (player_weapon_controller) player_weapon_controller->PlayLaunchingArrowSound();
  if (kind == kTripleArrow) {
    shots.push_back(Shoot(bullets[kind], force + Vec2{0, kFanSpread}));
    shots.push_back(Shoot(bullets[kind], force - Vec2{0, kFanSpread}));
  }
  // A triple release adds three to the arrow count but calls `SpendArrow` once.
  CountArrows(kind == kTripleArrow ? 3 : 1);
  SpendArrow(kind);
  power_arrow_activated = false;
  RestartHold();
  Launched(shots, false);
}

// Bow 1 sends three arrows, bows 2 and 3 send two, bow 5 sends five, and bows 4 and 6 send one.
void PlayerAimingBow::LaunchPowerArrow() {
  const int b = PlayerInventory::current_bow_id;
  if (!IsPowerBow(b) || b > static_cast<int>(power_bullets.size())) return;
  const engine::ObjectTemplate& tmpl = power_bullets[b - 1];
  force = LaunchForce();
  bulletInstance = Shoot(tmpl, force);
  std::vector<engine::GameObject*> shots{bulletInstance.get()};
  if (GlobalVariables::sound) world().System<engine::AudioSystem>().PlayOnce(power_arrow_sound);
  switch (b) {
    case 1:
      shots.push_back(Shoot(tmpl, force + Vec2{0, kFanSpread}));
      shots.push_back(Shoot(tmpl, force - Vec2{0, kFanSpread}));
      break;
    case 2:
    case 3:
      // The second arrow goes above or below the first with equal chance.
      shots.push_back(Shoot(tmpl, force + Vec2{0, engine::Random::Value() > 0.5f ? kFanSpread : -kFanSpread}));
      break;
    case 5:
      for (float spread : {kBow5InnerSpread, -kBow5InnerSpread, kBow5OuterSpread, -kBow5OuterSpread}) {
        shots.push_back(Shoot(tmpl, force + Vec2{0, spread}));
      }
      break;
    default:
      break;
  }
  // Counted as one arrow however many left the bow, and `SpendArrow` is not called.
  CountArrows(1);
  power_arrow_activated = false;
  RestartHold();
  DeactivatePowerEffects();
  Launched(shots, true);
}

// Each call takes one frame's time off, so it must be called once per frame of holding. With waits
// of 1 and 0.5 seconds the arrow arms after roughly 1.5 seconds; the second wait does not move
// until the first has run out.
void PlayerAimingBow::PowerArrorTimer() {
  const int b = PlayerInventory::current_bow_id;
  if (power_arrow_activated || !IsPowerBow(b) || CurrentArrowKind() != 0) return;
  if (current_arrow_holding_time > 0) {
    current_arrow_holding_time -= time().deltaTime;
    return;
  }
  StartPowerArrow();
}

void PlayerAimingBow::StartPowerArrow() {
  if (second_current_arrow_holding_time > 0) {
    second_current_arrow_holding_time -= time().deltaTime;
    return;
  }
  SetPowerArrow();
}

void PlayerAimingBow::SetPowerArrow() {
  power_arrow_activated = true;
  // An effect that is already playing is left to run instead of being started again.
  if (power_arrow_activate_effect && !power_arrow_activate_effect->isPlaying()) {
    power_arrow_activate_effect->Play();
  }
}

void PlayerAimingBow::DeactivatePowerEffects() {
  if (power_arrow_activate_effect) power_arrow_activate_effect->Stop();
}

// Clears the flag and restarts the waits only; stopping the visible effect is the job of
// `DeactivatePowerEffects`.
void PlayerAimingBow::DeactivatePowerArrow() {
  power_arrow_activated = false;
  RestartHold();
}

}  // namespace game
