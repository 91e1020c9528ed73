#pragma once
// The battle's skill bar: one button for the equipped protective skill, in the corner across
// from the weapon slots, where the other thumb rests.
#include "engine/core/world.hpp"
#include "game/gear/PlayerSkills.hpp"
#include "game/state/SingleGameController_1.hpp"

namespace content {

// Builds the canvas "Skills_Canvas", which the game over hides, and the skill bar on it. The
// scene hands the bar the archer's shields.
game::PlayerSkills& AddSkillPanel(engine::World& world, game::SingleGameController_1& controller);

}  // namespace content
