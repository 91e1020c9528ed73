/*
 * Holds the single instantiation of HitZone<E_hp> that the header declares as extern.
 */
#include "game/battle/E_criticalPoint.hpp"

#include "game/battle/E_hp.hpp"
#include "game/battle/HitZone_impl.hpp"

namespace game {

template class HitZone<E_hp>;

bool E_criticalPoint::IsEnemyFrozen() const { return hp && hp->isFrozen(); }

}  // namespace game
