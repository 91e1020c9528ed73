#include "game/level/BonusBox.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/battle/FloatingTextController.hpp"
#include "game/battle/SoundEffects.hpp"
#include "game/level/GameInventoryPanel.hpp"

namespace game {
namespace {
constexpr const char* kHitText = "Bonus arrows!";
}  // namespace

void BonusBox::OnTriggerEnter2D(engine::Collider2D& other) {
  // Enemy arrows fly through; each of the player's arrows counts once, as it enters.
  if (other.CompareTag("Arrow")) CollideWithArrow();
}

void BonusBox::CollideWithArrow() {
  if (GameInventoryPanel* panel = GameInventoryPanel::instance.get()) panel->AddBonusArrows();
  // An arrow passes straight through the box: without a sign the player could not tell it hit.
  if (SoundEffects* sounds = SoundEffects::instance.get()) sounds->PlayBonusHPSound();
  if (hit_effect) world().Instantiate(hit_effect, transform().position(), 0);
  FloatingTextController::CreateFloatingText(world(), kHitText, gameObject());
}

}  // namespace game
