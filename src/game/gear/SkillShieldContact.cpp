/*
 * Settles the meeting of a projectile and a shield, and plays its sound. The overload that takes
 * an arrow's collider finds the whole arrow through ArrowObject and hands it to the other
 * overload, which does the work.
 */
#include "game/gear/SkillShieldContact.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kMinReturnSpeed = 0.9f, kMaxReturnSpeed = 1.1f;
}  // namespace

engine::GameObject& ArrowObject(engine::Collider2D& arrow) {
  // Goes up one level only. Destroying the collider's own object would leave the rest of an arrow
  // whose collider sits on a child.
  engine::Transform* parent = arrow.transform().parent();
  return parent ? parent->gameObject() : arrow.gameObject();
}

engine::Rigidbody2D* TurnBackOrDestroy(engine::Collider2D& arrow, bool reflecting,
                                       const engine::ObjectTemplate& collition_effect,
                                       const engine::ObjectTemplate& collition_effect_2) {
  return TurnBackOrDestroy(ArrowObject(arrow), arrow.transform(), reflecting, collition_effect, collition_effect_2);
}

engine::Rigidbody2D* TurnBackOrDestroy(engine::GameObject& projectile, const engine::Transform& at_collider,
                                       bool reflecting, const engine::ObjectTemplate& collition_effect,
                                       const engine::ObjectTemplate& collition_effect_2) {
  engine::World& world = projectile.world();
  const engine::Vec3 at = at_collider.position();
  const float turned = at_collider.rotation();
  if (reflecting) {
    if (collition_effect_2) world.Instantiate(collition_effect_2, at, turned);
    engine::Rigidbody2D* body = projectile.GetComponent<engine::Rigidbody2D>();
    // Both parts of the velocity get the same negative factor, so the path is reversed exactly:
    // (10, -4) with a factor of 1.1 becomes (-11, 4.4).
    if (body)
      body->SetVelocity(body->velocity() *
                        -engine::Random::Range(kMinReturnSpeed, kMaxReturnSpeed));
    // Null here means the projectile has no body to turn; it still exists, unlike after the branch
    // below, which also returns null.
    return body;
  }
  if (collition_effect) world.Instantiate(collition_effect, at, turned);
  world.Destroy(&projectile);
  return nullptr;
}

void PlayImpactSound(engine::World& world,
                     const std::vector<const engine::AudioClip*>& impact_sounds) {
  if (!GlobalVariables::sound || impact_sounds.empty()) return;
  // Relies on the upper bound being left out: three clips give an index from 0 to 2. The check for
  // an empty list above keeps the range from being empty.
  const int index = engine::Random::Range(0, static_cast<int>(impact_sounds.size()));
  world.System<engine::AudioSystem>().PlayOnce(impact_sounds[index]);
}

}  // namespace game
