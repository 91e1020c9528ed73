#pragma once
// Marks an interface element as a panel: a screen or pop-up that opens and closes as one, so
// reports and tests can say which panels are open without knowing the game's layout.
#include "engine/core/component.hpp"

namespace engine {

class Panel : public Component {};

}  // namespace engine
