#pragma once
// The score of one battle, the saved best score, the continue pop-up offered at the first death,
// and the end-of-battle canvas with the battle's figures and the double-coins video.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

class ContinueButton;

class ScoreController : public engine::Component {
 public:
  static inline engine::Ref<ScoreController> instance;

  // The running score is qar + qar_k and the best score b_qar + b_qar_k.
  int32_t qar = 0, qar_k = 0;
  int32_t b_qar = 0, b_qar_k = 0;

  engine::Ref<engine::GameObject> GameOverCanvas;
  engine::Ref<engine::Text> score_text_in_game;
  engine::Ref<engine::Text> score_text_in_game_over_panel;
  engine::Ref<engine::Text> best_score_text;
  engine::Ref<engine::Text> headshots_count_text;
  engine::Ref<engine::Text> shot_down_apples_count_text;
  engine::Ref<engine::Text> released_arrows_count_text;
  engine::Ref<engine::Text> money_count_text;
  engine::Ref<engine::Text> double_money_count_text;
  engine::Ref<engine::Text> accuracy_text;
  engine::Ref<engine::GameObject> share_right;     // the new record's share button, slid in
  engine::Ref<engine::GameObject> new_high_score;  // the new-record badge
  engine::Ref<engine::GameObject> rewarted_button;  // the double-coins video
  engine::Ref<engine::GameObject> money;            // the earned coins
  engine::Ref<engine::GameObject> Double_Money;     // the doubled coins
  engine::Ref<engine::GameObject> continue_button;  // the ways on from the canvas
  engine::Ref<engine::GameObject> Panel_double_coins;

  // The continue pop-up.
  engine::Ref<engine::GameObject> popUpContinue;
  engine::Ref<engine::GameObject> ContinueScale;
  engine::Ref<engine::GameObject> btnContinueCoin;
  int continue_money_count = 3;
  engine::Ref<engine::Text> continue_money_count_text;
  engine::Ref<ContinueButton> ContinueBTN;

  bool ok_is_pressed = false;
  bool isShowgameOver = false;
  // Largest size of the random score mask (content sets it).
  int32_t mask_limit = 1 << 20;

  void Awake() override;
  void Start() override;
  void Update() override;

  void AddPoint() { AddPoint(1); }
  void AddPoint(int count);
  void UpdateScoreCount();
  void ShowGameOverCanvas();
  // Coins and points that come in once the canvas is up (an arrow still flying at the death)
  // reach the save, the best score and the canvas at once.
  void SettleLateGains();
  void UptadeBestScore();
  void ShowMiniStatistic();
  void ShowRewartedButton();
  void ShowShareButton();
  void HideShareButton();
  void ShowRewardVideoTox2Coin();
  void CompleteMethod(bool completed);
  void GiveRewardToPlayer();
  void GiveRewardToPlayer2();

  void ShowContinuePopUp();
  void ClosePopUpContinue();
  void HideGameOverCanvas();
  void ShowRewardVideoToContinue();
  void CompleteMethod1(bool completed);

  int32_t Score() const;
  int32_t BestScore() const;
  bool isNewRecord() const { return new_record_; }

 private:
  // Asks for a rewarded video; the answer is dropped if this battle has gone by then, and a
  // second request while one is open is ignored.
  void RequestVideo(bool& pending, void (ScoreController::*answer)(bool));

  // The canvas's settlement: the score, the coins, the best score and the battle's figures.
  void Settle();

  bool new_record_ = false;
  bool canvas_shown_ = false;
  bool battle_folded_ = false;
  int32_t folded_coins_ = 0;  // of the earned coins, how many the lifetime figure holds
  bool continue_video_pending_ = false;
  bool double_video_pending_ = false;
};

}  // namespace game
