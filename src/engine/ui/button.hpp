#pragma once
// A control that raises onClick when a press that began on it is lifted over it.
#include "engine/core/event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;

 protected:
  void Click() override { onClick.Raise(); }
};

}  // namespace engine
