#pragma once
#include "engine/core/resources.hpp"

namespace content {

// The floating texts of the battle ("+1", headshots, coin amounts), registered under
// "Prefabs/PopupTextParent", "Prefabs/PopupHeadShot_2", "Prefabs/PopupMoney", "Prefabs/PopupText".
void RegisterFloatingTextTemplates(engine::Resources& resources);

}  // namespace content
