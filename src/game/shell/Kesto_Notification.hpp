#pragma once
// The reminder notification's text, chosen at start-up. No notification is posted: the game has
// no scheduler for one yet, so the text waits under its identifier.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class Kesto_Notification : public engine::Component {
 public:
  std::string _id_notification = "timeLeft";
  std::string _message = "Enemies are attacking! There is almost no hope!";

  void Start() override;
};

}  // namespace game
