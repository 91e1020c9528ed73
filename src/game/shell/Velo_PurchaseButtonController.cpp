/*
 * Runs the free-coins button from tap to reward. The advert service answers through a callback to
 * CompleteMethod, which pays, starts the countdown and then refreshes the button. The countdown
 * itself belongs to Start_Admob and is only read here. State_ButtonShowReward is not polled, so
 * whatever ends a countdown must call it for the button to come back while the menu stays open.
 */
#include "game/shell/Velo_PurchaseButtonController.hpp"

#include "engine/core/world.hpp"
#include "engine/services/services.hpp"
#include "game/gear/Ledger.hpp"
#include "game/gear/PlayerInventory.hpp"
#include "game/shell/Start_Admob.hpp"

namespace game {
namespace {
constexpr int kFreeCoins = 100;
constexpr float kTimerLabelPeriod = 0.03f;

// The timer's flag is inverted: true means no countdown. A missing timer also counts as none,
// which leaves the button usable.
bool CountdownRunning() {
  const Start_Admob* timer = Start_Admob::Instance.get();
  return timer && !timer->bool_timerRewardAds;
}
}  // namespace

void Velo_PurchaseButtonController::Awake() {
  // The object is not kept across scene loads, so a later menu finds a dead reference and takes
  // its place.
  if (Instance && Instance.get() != this) {
    world().Destroy(&gameObject());
    return;
  }
  Instance = this;
}

void Velo_PurchaseButtonController::Start() {
  State_ButtonShowReward();
  ShowBalance();
  StartRoutine("CopyTimerText", CopyTimerText());
}

engine::Routine Velo_PurchaseButtonController::CopyTimerText() {
  while (true) {
    if (Timer_RewartedADS && Start_Admob::Instance) Timer_RewartedADS->text = Start_Admob::Instance->timerText;
    co_await engine::WaitSeconds{kTimerLabelPeriod};
  }
}

void Velo_PurchaseButtonController::Buttton_ShowRewardVideo() {
  // The video can close after the menu has gone (a scene change meanwhile): its answer is dropped.
  engine::Ref<Velo_PurchaseButtonController> self(this);
  world().System<engine::Services>().adverts().ShowRewardedVideo([self](bool completed, std::string advertiser) {
    if (Velo_PurchaseButtonController* controller = self.get()) controller->CompleteMethod(completed, advertiser);
  });
}

void Velo_PurchaseButtonController::CompleteMethod(bool completed, const std::string& /*advertiser*/) {
  // A video closed early pays nothing and starts no countdown, so the player can try again.
  if (!completed) return;
  // Stored at once and directly: the shop's coin display may not be open.
  Ledger::Apply({Ledger::Add("money_count", kFreeCoins)});
  ShowBalance();
  // Must come before State_ButtonShowReward, which reads the timer's flag and would otherwise
  // leave the button enabled.
  if (Start_Admob* timer = Start_Admob::Instance.get()) timer->Start_TimerRewADS();
  State_ButtonShowReward();
  Open_PanelYouGotCoins();
}

void Velo_PurchaseButtonController::State_ButtonShowReward() {
  const bool waiting = CountdownRunning();
  if (Button_RewardON) {
    Button_RewardON->gameObject().SetActive(true);
    Button_RewardON->SetInteractable(!waiting);
  }
  if (Timer_RewartedADS) Timer_RewartedADS->gameObject().SetActive(waiting);
}

void Velo_PurchaseButtonController::Open_PanelYouGotCoins() {
  if (duble_coins) duble_coins->SetActive(true);
}

void Velo_PurchaseButtonController::ShowBalance() {
  if (money_count_text) money_count_text->text = std::to_string(PlayerInventory::money_count);
}

}  // namespace game
