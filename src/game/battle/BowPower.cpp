#include "game/battle/BowPower.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace game {
namespace {
constexpr float kPercentPerUnit = 16.7f;
}  // namespace

std::string BowPower::PowerText(float power_count) {
  // nearbyint rounds halves to even under the default rounding mode.
  const long percent = std::lrint(std::nearbyint(power_count * kPercentPerUnit));
  return std::to_string(percent) + "%";
}

void BowPower::SetPower(float power_count) {
  if (power) power->text = PowerText(power_count);
}

void BowPower::Update() {
  if (world().System<engine::Input>().GetMouseButtonUp(0)) SetEnabled(false);
}

}  // namespace game
