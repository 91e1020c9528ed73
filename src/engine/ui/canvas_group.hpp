#pragma once
// Fades a whole subtree of the interface, and can let presses through it.
#include "engine/core/component.hpp"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;             // multiplies the alpha of every graphic below
  bool blocksRaycasts = true;  // false: nothing below catches presses
};

}  // namespace engine
