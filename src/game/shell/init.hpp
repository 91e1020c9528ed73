#pragma once
// Gets the advert service ready, once, before the game asks it for any advert. Every scene a run
// can open first holds one; only the first finds work to do.
#include "engine/core/component.hpp"

namespace game {

class init : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
