#pragma once
// An on/off switch: a click flips it; its checkmark graphic is enabled exactly while it is on.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;  // the checkmark
  Event<bool> onValueChanged;

  bool isOn() const { return is_on_; }
  // Raises onValueChanged only when the value changes.
  void SetIsOn(bool on);
  // For restoring a saved value without running the handlers.
  void SetIsOnWithoutNotify(bool on);

  void OnEnable() override;

 protected:
  void Click() override { SetIsOn(!is_on_); }

 private:
  void ShowCheckmark() const;

  bool is_on_ = false;
};

}  // namespace engine
