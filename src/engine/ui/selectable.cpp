/*
 * Tracks the fingers holding a control and shows its state as a tint on the target graphic. The
 * pointer calls update the count and the inside flag, then RefreshTint picks the colour, with
 * disabled winning over pressed.
 */
#include "engine/ui/selectable.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  RefreshTint();
}

void Selectable::OnEnable() {
  RefreshTint();
}

void Selectable::OnDisable() {
  held_ = 0;
  inside_ = false;
  ApplyTint(normalColor);
}

void Selectable::PointerDown() {
  ++held_;
  inside_ = true;
  RefreshTint();
}

void Selectable::PointerInside(bool inside) {
  inside_ = inside;
  RefreshTint();
}

void Selectable::PointerUp(bool over_control) {
  // Clamped because OnDisable zeroes the count even while a finger is still down.
  held_ = std::max(held_ - 1, 0);
  if (held_ == 0) inside_ = false;
  RefreshTint();
  // Clicking comes last, so Click sees the released state.
  if (over_control && interactable_ && isActiveAndEnabled()) Click();
}

Graphic* Selectable::Target() const {
  if (Graphic* target = targetGraphic.get()) return target;
  return gameObject().GetComponent<Graphic>();
}

void Selectable::ApplyTint(Color tint) const {
  if (Graphic* target = Target()) target->SetStateTint(tint);
}

void Selectable::RefreshTint() const {
  if (!interactable_) {
    ApplyTint(disabledColor);
  } else {
    ApplyTint(isPressed() ? pressedColor : normalColor);
  }
}

}  // namespace engine
