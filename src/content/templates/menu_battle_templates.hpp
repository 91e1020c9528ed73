#pragma once
// The menu battle's objects: the menu arrow that the light archers and the player's menu bow
// shoot, and the four light archers (left, right, and the winter pair that comes with helmet 35).
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"

namespace content {

engine::ObjectTemplate MenuArrowTemplate();

struct MenuArcherTargets {
  engine::Vec2 left, right;  // where the left and the right archer shoot
};
// In the spawner's order: left, right, winter left, winter right.
std::vector<engine::ObjectTemplate> MenuArcherTemplates(const MenuArcherTargets& targets);

}  // namespace content
