#pragma once
// The arrow an enemy archer looses: tagged "e_arrow", weighted so that the archers' single push
// of 195 x speed leaves at that speed.
#include "engine/core/resources.hpp"

namespace content {

engine::ObjectTemplate EnemyArrowTemplate();
// The spearman's spear: the same projectile with its spear flag set, also tagged "e_arrow".
engine::ObjectTemplate EnemySpearTemplate();

}  // namespace content
