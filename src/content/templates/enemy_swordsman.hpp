#pragma once
// The swordsmen: steel-blue foot soldiers with a sword, some with a wooden shield (and a
// helmet), the toughest with a metal shield nothing breaks.
#include "engine/core/resources.hpp"

namespace content {

struct EnemySwordsmanTemplates {
  engine::ObjectTemplate swordsman, swordsman_with_shield, swordsman_with_shield_in_helmet,
      swordsman_with_metal_shield;
};

EnemySwordsmanTemplates BuildEnemySwordsmanTemplates();

}  // namespace content
