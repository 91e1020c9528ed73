#pragma once
// The tutorial's characters and arrow: the player's archer with the tutorial's bow, the passive
// enemy archer, and the arrow that reports hits and misses to the lesson.
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"

namespace content {

engine::ObjectTemplate TutorialArrowTemplate();
engine::ObjectTemplate TutorialEnemyTemplate();
engine::GameObject& BuildTutorialArcher(engine::World& world);

}  // namespace content
