#pragma once
// The player's arrows: one template per arrow kind (0 ordinary to 6) and one per power bow.
#include <vector>

#include "engine/core/resources.hpp"

namespace content {

std::vector<engine::ObjectTemplate> ArrowTemplates();
std::vector<engine::ObjectTemplate> PowerArrowTemplates();

}  // namespace content
