/*
 * Handles the one hit that takes the apple: it raises OnHit, counts the apple, plays the sounds,
 * pays coins under the gold bonus, leaves an effect and removes the object. No health is changed
 * here; that is left to whoever listens to OnHit. The gold bonus is looked up at Start for the
 * sprite and again at the hit for the coins.
 */
#include "game/level/BonusHP.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace game {
namespace {
constexpr int kGoldenAppleCoins = 10;

bool GoldBonusOn() {
  const SingleGameController_1* level = SingleGameController_1::instance.get();
  // A scene without the level controller has no gold bonus.
  return level && level->use_helmet_with_gold_bonus;
}
}  // namespace

void BonusHP::ChangeSprite() {
  if (!GoldBonusOn() || !golden_apple_spr) return;
  if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) renderer->sprite = golden_apple_spr;
}

void BonusHP::OnTriggerEnter2D(engine::Collider2D& other) {
  // Only the player's own shots pick it up, and only once even if a triple arrow arrives together.
  if (taken_ || !other.CompareTag("Arrow")) return;
  // Set before OnHit is raised, so a second arrow or a listener that leads back here finds the
  // apple already taken.
  taken_ = true;
  OnHit.Raise();
  if (GlobalVariables::sound && !impactSounds.empty()) {
    const engine::AudioClip* clip = impactSounds[engine::Random::Range(0, static_cast<int>(impactSounds.size()))];
    if (clip) world().System<engine::AudioSystem>().PlayOnce(clip);
  }
  // A counter of the running battle; it reaches the lifetime total through SetTotalValues.
  Player_statistics::apples_count += 1;
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayBonusHPSound();
  // Asked once, so the coins and the effect cannot disagree.
  const bool gold = GoldBonusOn();
  if (gold) {
    if (GameInventoryPanel* panel = GameInventoryPanel::instance.get()) panel->AddCoins(kGoldenAppleCoins);
  }
  const engine::ObjectTemplate& effect = gold ? bonusHP_Particle_gold : bonusHP_Particle;
  if (effect) world().Instantiate(effect, transform().position(), 0);
  world().Destroy(&gameObject());
}

}  // namespace game
