/*
 * Picks one of three fixed reminder texts at random when the component starts and stores it in
 * _message, replacing the default text.
 */
#include "game/shell/Kesto_Notification.hpp"

#include "engine/core/random.hpp"

namespace game {
namespace {
constexpr const char* kMessages[] = {
    "Enemies are attacking! There is almost no hope!",
    "Come and earn some coins...",
    "The battle is coming, near. You need ...",
};
}  // namespace

void Kesto_Notification::Start() {
  // 1 to 3, both included.
  const int pick = engine::Random::Range(1, 4);
  _message = kMessages[pick - 1];
}

}  // namespace game
