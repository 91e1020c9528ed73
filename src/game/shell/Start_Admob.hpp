#pragma once
// The advert timer: after a free-coins reward, five minutes (in game time) must pass before the
// next one. One object for the whole run, so the countdown goes on across scenes.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace game {

class Start_Admob : public engine::Component {
 public:
  static inline engine::Ref<Start_Admob> Instance;

  int TimerShowInter = 130;
  static inline float m_Time = 0;
  // No countdown is running.
  bool bool_timerRewardAds = true;
  // The countdown as shown, "mm:ss".
  std::string timerText = "05:00";
  int minute = 5;
  int seconds = 0;

  void Awake() override;

  // Starts the countdown unless one is running already.
  void Start_TimerRewADS();
  void Activation_Sound_Backround(bool /*stat*/) {}

 private:
  engine::Routine CountDown();
  // One second off; false once the countdown has ended.
  bool Tick();
};

}  // namespace game
