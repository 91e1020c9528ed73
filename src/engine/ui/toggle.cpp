/*
 * Keeps the checkmark in step with the stored value; onValueChanged is raised after both are
 * updated, so handlers read the new state.
 */
#include "engine/ui/toggle.hpp"

#include "engine/ui/graphic.hpp"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == is_on_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  is_on_ = on;
  ShowCheckmark();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
  if (Graphic* checkmark = graphic.get()) checkmark->SetEnabled(is_on_);
}

}  // namespace engine
