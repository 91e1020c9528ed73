#pragma once
// The advert timer: after a free-coins reward, five minutes (in game time) must pass before the
// next one. One object for the whole run, so the countdown goes on across scenes.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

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
  // The ticks come from game time summed frame by frame, so five minutes stay five minutes
  // whatever the frame rate.
  void Update() override;

  // Starts the countdown unless one is running already.
  void Start_TimerRewADS();
  void Activation_Sound_Backround(bool /*stat*/) {}

 private:
  // One second off, or the end of the countdown.
  void Tick();

  float since_tick_ = 0;
};

}  // namespace game
