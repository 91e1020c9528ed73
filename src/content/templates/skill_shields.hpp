#pragma once
// The three skill shields every player archer carries, switched off until the skill bar equips
// one: the bubble, the bow shield in front and the flying shield's balls.
#include "engine/core/game_object.hpp"

namespace content {

void AddSkillShields(engine::GameObject& player);

}  // namespace content
