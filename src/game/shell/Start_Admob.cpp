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
  StartRoutine("CountDown", CountDown());
}

engine::Routine Start_Admob::CountDown() {
  do {
    co_await engine::WaitSeconds{kTickSeconds};
  } while (Tick());
}

bool Start_Admob::Tick() {
  if (minute <= 0 && seconds <= 0) {
    bool_timerRewardAds = true;
    if (auto* button = Velo_PurchaseButtonController::Instance.get()) button->State_ButtonShowReward();
    minute = kCountdownMinutes;
    seconds = 0;
    return false;
  }
  if (minute > 0 && seconds == 0) {
    --minute;
    seconds = 59;
  } else {
    --seconds;
  }
  timerText = "0" + std::to_string(minute) + (seconds > 9 ? ":" : ":0") + std::to_string(seconds);
  return true;
}

}  // namespace game
