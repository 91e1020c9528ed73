#pragma once
// The player's arrows: one template per arrow kind (0 ordinary to 6) and one per power bow.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/resources.hpp"

namespace content {

std::vector<engine::ObjectTemplate> ArrowTemplates();
std::vector<engine::ObjectTemplate> PowerArrowTemplates();

// What the nocked arrow shows while a special kind is chosen, hidden until then: entry k - 1
// for kind k. Each is named "arrow_effect_" followed by its kind.
std::vector<engine::GameObject*> AddNockedArrowEffects(engine::World& world, engine::GameObject& nocked_arrow);

}  // namespace content
