#pragma once
// What the interface shows right now, for scripted taps and run reports: the open panels, the
// controls a tap can work and the texts on screen, found without knowing the game's layout.
//
// A control counts as visible when its object is active under an enabled canvas, the control is
// enabled and interactable, its rect is not collapsed and at least partly on screen, and no
// canvas group above it fades it to alpha 0 or lets presses through, and no covering canvas (an
// advert) is drawn over it. Lists run back to front as drawn, so of two controls with one name
// the later is the top-most.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"

namespace engine {

class EventSystem;
class Selectable;
class Text;

struct VisibleControl {
  Selectable* control = nullptr;
  Rect pixels;  // screen pixels, origin top-left, y down
  Vec2 centre;  // where a press lands: the middle of the rect, or of its part on screen
};

struct UiSurvey {
  // Names of active objects with a Panel marker under enabled canvases.
  std::vector<std::string> panels;
  std::vector<VisibleControl> controls;
  // Controls that would be visible but for the covering canvas over them, named by its object.
  std::vector<VisibleControl> covered;
  std::string cover;
  // Enabled texts with something to show, visible by the same rule as controls (presses aside).
  std::vector<const Text*> texts;
};

UiSurvey SurveyUi(const EventSystem& events);

// The top-most visible control whose object has this name.
std::optional<VisibleControl> FindVisibleControl(const EventSystem& events, std::string_view name);

}  // namespace engine
