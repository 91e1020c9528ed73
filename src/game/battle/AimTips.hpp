#pragma once
// The trajectory preview. The preview itself comes with the aiming tips; the bow already feeds
// it every aim update.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace game {

class AimTips : public engine::Component {
 public:
  static inline engine::Ref<AimTips> instance;

  void Awake() override { instance = this; }
  void ShowAimingTip(engine::Vec2 /*pos*/, float /*distance*/, engine::Vec2 /*direction*/,
                     engine::Vec2 /*arrow_pos*/) {}
};

}  // namespace game
