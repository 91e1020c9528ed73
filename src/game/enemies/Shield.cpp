/*
 * Wears a shield down hit by hit and replaces it, once, with two halves. TakeHit draws on `hp`,
 * and the first fire hit also starts a timer; running out of `hp` and the end of the timer both
 * lead to SplitInTwo. There `is_broken` lets only the first of them through, and the swordsman is
 * told that he has lost his shield.
 */
#include "game/enemies/Shield.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/battle/DamageTypes.hpp"
#include "game/battle/Effects.hpp"
#include "game/enemies/SwordsmanMove.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kBurnDelay = 2.0f;
// The halves fall apart this far either side of the shield's centre.
constexpr float kHalfOffset = 0.5f;
// Broken halves lie about as long as a corpse.
constexpr float kHalvesLifetime = 4.0f;
}  // namespace

void Shield::Awake() {
  Expose("BurnShield", [this] { BurnShield(); });
}

void Shield::TakeHit(int damage_type, float damage) {
  if (is_broken) return;
  // Later fire hits do not restart the timer. The flag is set before the damage counts, so a fire
  // hit that uses up `hp` already breaks the shield burning.
  if (damage_type == damage_types::kFire && !is_on_fire) {
    is_on_fire = true;
    Invoke("BurnShield", kBurnDelay);
  }
  hp -= damage;
  if (hp <= 0) {
    BreakShield();
  } else if (GlobalVariables::sound && !impact_sounds.empty()) {
    const int index = engine::Random::Range(0, static_cast<int>(impact_sounds.size()));
    world().System<engine::AudioSystem>().PlayOnce(impact_sounds[index]);
  }
}

// A shield on fire that is beaten down before its timer ends still leaves burning halves.
void Shield::BreakShield() {
  if (is_on_fire) {
    BurnShield();
    return;
  }
  SplitInTwo(false);
}

void Shield::BurnShield() { SplitInTwo(true); }

void Shield::SplitInTwo(bool burning) {
  if (is_broken) return;
  is_broken = true;
  // The timer may still be pending when damage caused the break.
  CancelInvoke("BurnShield");
  if (GlobalVariables::sound && break_sound) world().System<engine::AudioSystem>().PlayOnce(break_sound);
  if (swordsman_script) swordsman_script->BreakShield();
  const engine::Vec3 at = transform().position();
  const float rotation = transform().rotation();
  Effects* effects = Effects::instance.get();
  for (auto [half, dx] : {std::pair{&part_1, -kHalfOffset}, {&part_2, kHalfOffset}}) {
    if (!*half) continue;
    engine::GameObject* piece = world().Instantiate(*half, {at.x + dx, at.y, at.z}, rotation);
    if (!piece) continue;
    halves_.push_back(piece);
    world().Destroy(piece, kHalvesLifetime);
    if (burning && effects && effects->small_fire) {
      world().Instantiate(effects->small_fire, piece->transform().position(), 0, &piece->transform());
    }
  }
  // Switched off, not destroyed, so isBroken() and halves() can still be read afterwards.
  gameObject().SetActive(false);
}

}  // namespace game
