/*
 * Decides once, at Start, whether the snow shows; later helmet changes go unnoticed.
 */
#include "game/gear/Snow.hpp"

#include "game/gear/PlayerInventory.hpp"

namespace game {
namespace {
constexpr int kWinterHat = 35;
}  // namespace

void Snow::Start() {
  if (snow) snow->SetActive(PlayerInventory::current_helmet_id == kWinterHat);
}

}  // namespace game
