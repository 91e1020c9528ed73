#pragma once
// A label that shows a pull distance as a percentage of a full pull.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"

namespace game {

class BowPower : public engine::Component {
 public:
  static inline engine::Ref<BowPower> instance;

  engine::Ref<engine::Text> power;

  void Awake() override { instance = this; }
  void Update() override;
  void SetPower(float power_count);

  // round(pull x 16.7), halves to even, then "%": a full pull of 6 reads "100%".
  static std::string PowerText(float power_count);
};

}  // namespace game
