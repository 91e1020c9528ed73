#pragma once
// The mages: an archer's body in a robe and a pointed hat, a staff in the front hand, an arrow
// detector ahead of them, an energy shield around them, and the casting animations.
#include "engine/core/resources.hpp"

namespace content {

struct MageTemplates {
  engine::ObjectTemplate mage, mage_wist_shield, mage_teleport, mage_two_fireballs, ice_mage;
};

MageTemplates BuildMageTemplates();

}  // namespace content
