#pragma once
// Base of the controls a press can work (button, toggle): the interactable flag and the tint of
// the target graphic for the normal, pressed and disabled states.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Graphic;

class Selectable : public Component {
 public:
  Ref<Graphic> targetGraphic;  // when unset, the graphic on the control's own object
  Color normalColor{1, 1, 1, 1};
  Color pressedColor = Color::Rgb(200, 200, 200);
  Color disabledColor = Color::Rgb(200, 200, 200, 0.5f);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Held down with the finger still over it.
  bool isPressed() const { return held_ > 0 && inside_; }

  void OnEnable() override;
  void OnDisable() override;

  // From the event system.
  void PointerDown();
  void PointerInside(bool inside);
  // `over_control`: lifted over this control, which then clicks if it is interactable.
  void PointerUp(bool over_control);

 protected:
  virtual void Click() = 0;

 private:
  Graphic* Target() const;
  void ApplyTint(Color tint) const;
  void RefreshTint() const;

  bool interactable_ = true;
  int held_ = 0;
  bool inside_ = false;
};

}  // namespace engine
