/*
 * Counts down in game time between free-coins rewards. Start_TimerRewADS clears the idle flag,
 * Update turns frame time into one-second ticks, and the tick that finds 0:00 sets the flag again,
 * refreshes the reward button and resets the count.
 */
#include "game/shell/Start_Admob.hpp"

#include "game/shell/KeepFirstInstance.hpp"
#include "game/shell/Velo_PurchaseButtonController.hpp"

namespace game {
namespace {
constexpr int kCountdownMinutes = 5;
constexpr float kTickSeconds = 1.0f;
}  // namespace

void Start_Admob::Awake() { KeepFirstInstance(*this, Instance); }

void Start_Admob::Start_TimerRewADS() {
  if (!bool_timerRewardAds) return;
  bool_timerRewardAds = false;
  since_tick_ = 0;
}

void Start_Admob::Update() {
  if (bool_timerRewardAds) return;
  since_tick_ += time().deltaTime;
  // A frame of 2.5 seconds gives two ticks and carries 0.5 over.
  while (since_tick_ >= kTickSeconds && !bool_timerRewardAds) {
    since_tick_ -= kTickSeconds;
    Tick();
  }
}

void Start_Admob::Tick() {
  if (minute <= 0 && seconds <= 0) {
    bool_timerRewardAds = true;
    if (auto* button = Velo_PurchaseButtonController::Instance.get()) button->State_ButtonShowReward();
    minute = kCountdownMinutes;
    seconds = 0;
    return;
  }
  // Borrows from the minutes: 5:00 becomes 4:59, shown as "04:59".
  if (minute > 0 && seconds == 0) {
    --minute;
    seconds = 59;
  } else {
    --seconds;
  }
  timerText = "0" + std::to_string(minute) + (seconds > 9 ? ":" : ":0") + std::to_string(seconds);
}

}  // namespace game
