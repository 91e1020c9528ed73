/*
 * Applies a blast once, in Start, and leaves the object to be removed a moment later. The flags
 * are reduced to one Kind, which selects a damage method and its reach. Those methods differ in
 * what they ask of a zone and share ForEachZone for finding the zones in a circle. Fire, ice and
 * poison make two passes, one over the full reach and one over the small core, so a zone near the
 * centre gets both effects.
 */
#include "game/weapons/Explosion.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/battle/E_criticalPoint.hpp"
#include "game/battle/PlayerCriticalPointD.hpp"
#include "game/battle/SoundEffects.hpp"

namespace game {
namespace {
constexpr float kExplosionLifetime = 0.1f;
// Reach of each kind, in world units.
constexpr float kPlainReach = 3.0f;
constexpr float kFireReach = 5.0f;
constexpr float kIceReach = 8.0f;
constexpr float kPoisonReach = 5.0f;
constexpr float kBlackHoleReach = 6.0f;
// The heart of every elemental blast kills outright.
constexpr float kCoreReach = 1.0f;

// Arms carry tags of their own, so both tags have to be accepted for a blast to reach the whole
// body.
bool IsEnemyZone(const engine::Collider2D& c) { return c.CompareTag("Enemy") || c.CompareTag("e_arms"); }
bool IsPlayerZone(const engine::Collider2D& c) { return c.CompareTag("Player") || c.CompareTag("p_arms"); }

// True the first time a zone is met: a zone with a trigger and a solid core is two colliders.
bool FirstVisit(std::vector<const engine::Component*>& seen, const engine::Component* zone) {
  // Zones are compared by address, so two colliders on one object lead to the same component and
  // the second is refused.
  if (std::find(seen.begin(), seen.end(), zone) != seen.end()) return false;
  seen.push_back(zone);
  return true;
}

SoundEffects* Sounds() { return SoundEffects::instance.get(); }
}  // namespace

// When several flags are set the first test wins: fire, then ice, poison and black hole. With none
// set the blast is plain, and is_lightning changes only its sound.
Explosion::Kind Explosion::kind() const {
  if (is_fire_explosion) return Kind::fire;
  if (is_ice_explosion) return Kind::ice;
  if (is_poison_explosion) return Kind::poison;
  if (is_black_hole_explosion) return Kind::black_hole;
  return Kind::plain;
}

std::string_view Explosion::KindName(Kind kind) {
  switch (kind) {
    case Kind::plain: return "plain";
    case Kind::black_hole: return "black_hole";
    case Kind::fire: return "fire";
    case Kind::ice: return "ice";
    case Kind::poison: return "poison";
  }
  // Reached only by a value outside the enumeration; the switch handles each named kind.
  return "plain";
}

void Explosion::Start() {
  // Created as a separate object with no link to this one, so the effect is not tied to the
  // blast's 0.1-second life.
  if (explosion_particle) world().Instantiate(explosion_particle, transform().position(), transform().rotation());
  world().Destroy(&gameObject(), kExplosionLifetime);
  const Kind k = kind();
  // The kind's numeric value is the index, so a new Kind needs a slot in counts_ as well as a case
  // below.
  counts_[static_cast<int>(k)] += 1;
  switch (k) {
    case Kind::fire: DoFireExplosionDamage(kFireReach); break;
    case Kind::ice: DoIceExplosionDamage(kIceReach); break;
    case Kind::poison: DoPoisonExplosionDamage(kPoisonReach); break;
    case Kind::black_hole: DoExplosionDamage2(kBlackHoleReach); break;
    case Kind::plain:
      DoExplosionDamage(kPlainReach);
      if (SoundEffects* sounds = Sounds()) {
        if (is_lightning) {
          sounds->PlayExplosionSound_lightning();
        } else {
          sounds->PlayExplosionSound();
        }
      }
      break;
  }
}

template <class OnEnemy, class OnPlayer>
void Explosion::ForEachZone(float radius, OnEnemy on_enemy, OnPlayer on_player) {
  // The list lives for one pass only. A second pass starts empty, which lets the core and the full
  // reach both act on the same zone.
  std::vector<const engine::Component*> seen;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(world(), transform().position().xy(), radius)) {
    engine::GameObject& owner = c->gameObject();
    if (IsEnemyZone(*c)) {
      // The component is looked up on the collider's own object, not its parents, so a tagged
      // collider without a zone beside it is ignored.
      if (auto* zone = owner.GetComponent<E_criticalPoint>(); zone && FirstVisit(seen, zone)) on_enemy(*zone);
    } else if (IsPlayerZone(*c)) {
      if (auto* zone = owner.GetComponent<PlayerCriticalPointD>(); zone && FirstVisit(seen, zone)) on_player(*zone);
    }
  }
}

void Explosion::DoExplosionDamage(float radius) {
  ForEachZone(
      radius, [](E_criticalPoint& zone) { zone.TakeExplosionDamage(); },
      [](PlayerCriticalPointD& zone) { zone.TakeExplosionDamage(); });
}

void Explosion::DoExplosionDamage2(float radius) {
  ForEachZone(
      radius, [](E_criticalPoint& zone) { zone.TakeExplosionDamage2(); },
      [](PlayerCriticalPointD& zone) { zone.TakeExplosionDamage2(); });
  if (SoundEffects* sounds = Sounds()) sounds->BlackHoleSound();
}

void Explosion::DoFireExplosionDamage(float radius) {
  // The core pass comes first, then the fire. A zone 0.5 from the centre is damaged and set
  // burning, while one at 3 only burns.
  DoExplosionDamage(kCoreReach);
  // The player is never set burning by a blast; only enemies catch fire.
  ForEachZone(radius, [](E_criticalPoint& zone) { zone.BurnEnemy(); }, [](PlayerCriticalPointD&) {});
  if (SoundEffects* sounds = Sounds()) sounds->PlayFireballSound();
}

void Explosion::DoIceExplosionDamage(float radius) {
  // Freezing comes before the core damage here, the reverse of fire and poison. It reaches 8
  // units, the widest of the kinds, and affects players as well as enemies.
  ForEachZone(
      radius, [](E_criticalPoint& zone) { zone.FreezeEnemy(); }, [](PlayerCriticalPointD& zone) { zone.FreezeEnemy(); });
  if (SoundEffects* sounds = Sounds()) sounds->PlayFreezeAreaSound();
  DoExplosionDamage2(kCoreReach);
}

void Explosion::DoPoisonExplosionDamage(float radius) {
  DoExplosionDamage(kCoreReach);
  // Unlike fire, the lasting effect is applied to players too, out to 5 units.
  ForEachZone(
      radius, [](E_criticalPoint& zone) { zone.PoisonEnemy(); }, [](PlayerCriticalPointD& zone) { zone.PoisonEnemy(); });
  if (SoundEffects* sounds = Sounds()) sounds->PlayPoisonSound();
}

}  // namespace game
