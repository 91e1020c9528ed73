/*
 * Takes the first projectile of either tag, reports its horizontal speed through OnHit and then
 * lets DeleteHeart play the sound, leave the effect and remove the object.
 */
#include "game/level/BonusHeart.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {

void BonusHeart::OnTriggerEnter2D(engine::Collider2D& other) {
  // Taken once, even by the three arrows of one triple shot arriving together.
  if (taken_ || !(other.CompareTag("e_arrow") || other.CompareTag("Arrow"))) return;
  taken_ = true;
  const engine::Rigidbody2D* body = other.attachedRigidbody();
  // Speeds of 12 and -12 tell the two shooters apart; a collider without a body reports 0, which
  // points to neither.
  const float velocity_x = body ? body->velocity().x : 0;
  if (OnHit.HasSubscribers()) OnHit.Raise(velocity_x);
  DeleteHeart();
}

// Raises no event, so a heart removed by calling this directly is credited to nobody.
void BonusHeart::DeleteHeart() {
  if (GlobalVariables::sound && !impactSounds.empty()) {
    const engine::AudioClip* clip = impactSounds[engine::Random::Range(0, static_cast<int>(impactSounds.size()))];
    if (clip) world().System<engine::AudioSystem>().PlayOnce(clip);
  }
  if (bonusHP_Particle) world().Instantiate(bonusHP_Particle, transform().position(), transform().rotation());
  world().Destroy(&gameObject());
}

}  // namespace game
