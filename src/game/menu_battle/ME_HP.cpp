/*
 * Damage lowers `hp`, and once it is zero or less the death runs: the rig's bodies collected in
 * Awake turn dynamic, aiming is told, the spawner hears which side to refill and the object is
 * queued for removal. The sounds are separate calls that stay silent while the global sound flag
 * is off.
 */
#include "game/menu_battle/ME_HP.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "game/menu_battle/ME_Aiming.hpp"
#include "game/menu_battle/ME_Spawner.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kCorpseLifetime = 4.0f;
constexpr int kHeadshotSound = 1, kImpactSound = 2;

void PlayAnyOf(engine::World& world, const std::vector<const engine::AudioClip*>& clips) {
  if (clips.empty()) return;
  world.System<engine::AudioSystem>().PlayOnce(
      clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
}
}  // namespace

void ME_HP::Awake() {
  Expose("PlayDeadSounds", [this] { PlayDeadSounds(); });
  // The living rig's parts are kinematic, so it stands upright until it dies.
  if (!body_rgd) return;
  rgd_bodies.clear();
  for (engine::Rigidbody2D* part :
       body_rgd->gameObject().GetComponentsInChildren<engine::Rigidbody2D>(true)) {
    rgd_bodies.emplace_back(part);
  }
}

void ME_HP::TakeDamage(float damage) {
  // Hits on the falling corpse stop here; otherwise each would run Dead() again and ask for
  // another replacement. With `hp` 1, a hit of 0.5 leaves 0.5 and a second one brings 0 and the
  // death.
  if (isDead) return;
  hp -= damage;
  if (hp <= 0) Dead();
}

void ME_HP::Dead() {
  isDead = true;
  for (auto& part : rgd_bodies) {
    if (part) part->SetBodyType(engine::BodyType::kDynamic);
  }
  if (body_rgd) body_rgd->SetBodyType(engine::BodyType::kDynamic);
  if (enemy_aiming) enemy_aiming->KillEnemy();
  if (ME_Spawner* spawner = ME_Spawner::instance.get()) {
    // An archer with no aiming component counts as a right one.
    spawner->SpawnNewEnemy(enemy_aiming && enemy_aiming->is_left_enemy);
  }
  world().Destroy(&gameObject(), kCorpseLifetime);
}

void ME_HP::PlayImpactSound(int type) {
  if (!GlobalVariables::sound) return;
  if (type == kHeadshotSound && head_shot_sound)
    world().System<engine::AudioSystem>().PlayOnce(head_shot_sound);
  if (type == kImpactSound) PlayAnyOf(world(), impact_sounds);
}

void ME_HP::PlayDeadSounds() {
  if (GlobalVariables::sound) PlayAnyOf(world(), dead_sounds);
}

}  // namespace game
