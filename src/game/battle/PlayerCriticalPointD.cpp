#include "game/battle/PlayerCriticalPointD.hpp"

#include "game/battle/HitZone_impl.hpp"
#include "game/battle/PlayerHPD.hpp"

namespace game {
namespace {
// More than any health the player can have: a sword hit always kills.
constexpr float kSwordDamage = 20.0f;
}  // namespace

template class HitZone<PlayerHPD>;

void PlayerCriticalPointD::TakeHitFromSword(engine::Vec2 point, float arrow_z) {
  if (hp) hp->TakeDamageFromSword(gameObject(), point, arrow_z, kSwordDamage, 0);
}

}  // namespace game
