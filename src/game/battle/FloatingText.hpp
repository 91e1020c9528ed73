#pragma once
// A text that floats up over the battlefield and removes itself after its life time.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace game {

class FloatingText : public engine::Component {
 public:
  engine::Ref<engine::Text> damageText;
  float life_time = 1;

  void OnEnable() override;
  void SetText(const std::string& text);
};

}  // namespace game
