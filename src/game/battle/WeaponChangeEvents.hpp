#pragma once
// What the battle's and the menu's weapon controllers do alike at the body animation's events
// and at a launch: the held pieces shown and hidden, the arms and head turned back to rest, and
// the launch sound. Each controller keeps these pieces in its own fields.
#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game::weapon_change {

inline constexpr float kReturnToRestSeconds = 0.1f;
inline constexpr float kBowHeldRotation = -90.0f;

// The bow back in the hand with an arrow nocked and the string at rest.
template <class Controller>
void ShowBowReady(Controller& c) {
  if (c.player_aiming_bow) c.player_aiming_bow->ResetBowString();
  if (c.bow) {
    c.bow->SetActive(true);
    c.bow->transform().SetLocalRotation(kBowHeldRotation);
  }
  if (c.arrow) c.arrow->SetActive(true);
}

template <class Controller>
void SpearToBow(Controller& c) {
  if (c.spear) c.spear->SetActive(false);
  ShowBowReady(c);
}

template <class Controller>
void BowToSpear(Controller& c) {
  if (c.spear) c.spear->SetActive(true);
  if (c.bow) c.bow->SetActive(false);
  if (c.arrow) c.arrow->SetActive(false);
  if (c.R_arm_spr_rnd) c.R_arm_spr_rnd->SetEnabled(true);
}

// The bow's aiming drives the rig again: the animation stops and the body and head come back.
template <class Controller>
void AnyWeaponToBowEnd(Controller& c) {
  if (c.current_weapon_type != Controller::weapons_type::bow) return;
  if (c.anim) c.anim->SetEnabled(false);
  if (!c.isAiming && c.head) c.world().tweens().RotateZ(*c.head, 0, kReturnToRestSeconds);
  if (c.body) c.world().tweens().RotateZ(*c.body, 0, kReturnToRestSeconds);
}

template <class Controller>
void PlayLaunchingArrowSound(Controller& c) {
  if (!GlobalVariables::sound || c.launching_arrow_sound.empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(c.launching_arrow_sound.size()));
  c.world().template System<engine::AudioSystem>().PlayOnce(c.launching_arrow_sound[index]);
}

}  // namespace game::weapon_change
