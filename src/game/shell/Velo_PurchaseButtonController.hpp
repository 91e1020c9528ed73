#pragma once
// The main menu's free-coins button: a rewarded video watched to the end pays 100 coins, then the
// button waits for the advert timer's countdown before it can be used again.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Velo_PurchaseButtonController : public engine::Component {
 public:
  static inline engine::Ref<Velo_PurchaseButtonController> Instance;

  engine::Ref<engine::Button> Button_RewardON;
  engine::Ref<engine::GameObject> duble_coins;
  engine::Ref<engine::Text> Timer_RewartedADS;
  bool bool_UpdateTimerRew = false;
  // The menu's coin balance.
  engine::Ref<engine::Text> money_count_text;

  void Awake() override;
  void Start() override;

  void Buttton_ShowRewardVideo();
  void CompleteMethod(bool completed, const std::string& advertiser);
  // Shows the button, usable only while no countdown runs; the countdown label shows meanwhile.
  void State_ButtonShowReward();
  void Open_PanelYouGotCoins();

 private:
  engine::Routine CopyTimerText();
  void ShowBalance();
};

}  // namespace game
