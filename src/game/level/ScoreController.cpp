/*
 * Keeps the running score of a battle, offers a continue at the first death and settles the result
 * on the end canvas. AddPoint rewrites the split score; ShowContinuePopUp opens the offer once and
 * goes to the canvas on later calls. After ShowGameOverCanvas has set canvas_shown_, AddPoint and
 * SettleLateGains run Settle again, so its steps must bear being repeated. The coins live in
 * GameInventoryPanel and are read from there. Both videos go through RequestVideo, which hands the
 * answer to a member.
 */
#include "game/level/ScoreController.hpp"

#include <string>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/gear/Player_statistics.hpp"
#include "game/level/ContinueButton.hpp"
#include "game/level/GameInventoryPanel.hpp"
#include "game/level/PauseGame.hpp"
#include "game/state/SplitValue.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;

constexpr float kShareDelay = 1.0f;
constexpr float kBadgeIn = 0.5f;
// The share button's place in view, and out of view past the right edge.
constexpr engine::Vec2 kShareShown{-120, -120};
constexpr engine::Vec2 kShareHidden{200, 0};
constexpr float kPopUpIn = 0.5f;
constexpr float kRewardButtonOut = 0.1f;
constexpr float kQuickHide = 0.01f;
constexpr float kDoublePanelTime = 5.0f;
constexpr float kMoneyBack = 0.5f;
constexpr float kButtonsBack = 0.1f;
// The price of a continue is 70 % of the coins earned, once it is worth recomputing.
constexpr float kContinuePriceShare = 0.7f;
constexpr int kRepriceFrom = 3;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Scale tweens of interface elements; immediate when the element has no layout of its own.
engine::Tween* ScaleTo(engine::World& world, const engine::Ref<engine::GameObject>& object, float to, float time) {
  // Null means there is no tween to ease: the object is not set, or it has no RectTransform and
  // already has its final scale. Callers check before SetEase.
  if (!object) return nullptr;
  if (auto* rect = object->GetComponent<engine::RectTransform>()) return &engine::TweenUiScale(world, *rect, to, time);
  object->transform().SetLocalScale({to, to, 1});
  return nullptr;
}

void SetScale(const engine::Ref<engine::GameObject>& object, float scale) {
  if (object) object->transform().SetLocalScale({scale, scale, 1});
}
}  // namespace

void ScoreController::Awake() {
  instance = this;
  // These strings must stay equal to the ones given to Invoke and CancelInvoke below.
  Expose("ShowShareButton", [this] { ShowShareButton(); });
  Expose("GiveRewardToPlayer2", [this] { GiveRewardToPlayer2(); });
}

void ScoreController::Start() {
  SetActive(GameOverCanvas, false);
  // A battle starts at zero, held as two opposite numbers: a draw of 500 gives qar = -500 and
  // qar_k = 500, which sum to 0.
  qar = -engine::Random::Range(1, mask_limit);
  qar_k = -qar;
  if (!PlayerPrefs::HasKey("b_qar")) {
    if (PlayerPrefs::HasKey("best_score")) {
      // The older single-value best score is converted once; both halves land together.
      PlayerPrefs::SetInts({{"b_qar", PlayerPrefs::GetInt("best_score")}, {"b_qar_k", 0}});
      // Deleted only after the pair is written: in the other order, a stop in between would lose
      // the record.
      PlayerPrefs::DeleteKey("best_score");
    } else {
      PlayerPrefs::SetInts({{"b_qar", 0}, {"b_qar_k", 0}});
    }
  }
  b_qar = PlayerPrefs::GetInt("b_qar");
  b_qar_k = PlayerPrefs::GetInt("b_qar_k");
  SetText(best_score_text, "best: " + std::to_string(BestScore()));
  HideShareButton();
  UpdateScoreCount();
}

int32_t ScoreController::Score() const { return SplitSum(qar, qar_k); }

int32_t ScoreController::BestScore() const { return SplitSum(b_qar, b_qar_k); }

void ScoreController::AddPoint(int count) {
  // The sum is made in 64 bits, so a score near the int32_t limit does not overflow in the
  // addition itself.
  SetSplit(qar, qar_k, static_cast<int64_t>(Score()) + count);
  UpdateScoreCount();
  SettleLateGains();
}

void ScoreController::UpdateScoreCount() { SetText(score_text_in_game, std::to_string(Score())); }

void ScoreController::Update() {
  // The back key on the end screens: the pop-up's "No, thanks", the canvas's "Main menu".
  if (!world().System<engine::Input>().backKeyPressed()) return;
  // The pop-up is asked first. Closing it sets canvas_shown_, but the else keeps the same key
  // press from also leaving the battle; that takes a second press.
  if (popUpContinue && popUpContinue->activeSelf()) {
    ClosePopUpContinue();
  } else if (canvas_shown_) {
    if (PauseGame* pause = PauseGame::instance.get()) pause->Exit2();
  }
}

void ScoreController::ShowGameOverCanvas() {
  SetActive(GameOverCanvas, true);
  canvas_shown_ = true;
  Settle();
}

void ScoreController::SettleLateGains() {
  if (canvas_shown_) Settle();
}

// Order counts here. The best score is brought up to date before ShowMiniStatistic, which hands
// BestScore() to the lifetime totals; the other way round they would get the old record.
void ScoreController::Settle() {
  SetText(score_text_in_game_over_panel, "Score: " + std::to_string(Score()));
  // Coins won by an arrow that was still flying at the game over are paid now.
  if (GameInventoryPanel* panel = GameInventoryPanel::instance.get()) panel->SaveCoinsCount();
  UptadeBestScore();
  ShowMiniStatistic();
  ShowRewartedButton();
}

void ScoreController::UptadeBestScore() {
  // An equal score is no record: best 10 and score 10 return here, score 11 goes on. Late points
  // can bring a second record in the same battle, so the share button is hidden and scheduled anew
  // each time.
  if (BestScore() >= Score()) return;
  b_qar = qar;
  b_qar_k = qar_k;
  // Both halves in one transaction: a crash never leaves a best score made of two records.
  PlayerPrefs::SetInts({{"b_qar", b_qar}, {"b_qar_k", b_qar_k}});
  new_record_ = true;
  SetText(best_score_text, "best: " + std::to_string(BestScore()));
  HideShareButton();
  Invoke("ShowShareButton", kShareDelay);
}

void ScoreController::ShowMiniStatistic() {
  SetText(headshots_count_text, "x " + std::to_string(Player_statistics::headshots_count));
  SetText(shot_down_apples_count_text, "x " + std::to_string(Player_statistics::apples_count));
  SetText(released_arrows_count_text, "x " + std::to_string(Player_statistics::arrows_count));
  const GameInventoryPanel* panel = GameInventoryPanel::instance.get();
  const int32_t earned = panel ? panel->EarnedCoins() : 0;
  SetText(money_count_text, std::to_string(earned));
  SetText(double_money_count_text, std::to_string(earned));
  SetText(accuracy_text, " " + std::to_string(Player_statistics::GetAccuracy()) + "%");
  // The battle counts once, with its death; what it earns after that is added as it comes.
  if (battle_folded_) {
    Player_statistics::AddLateTotals(earned - folded_coins_, BestScore());
  } else {
    battle_folded_ = true;
    Player_statistics::SetTotalValues(earned, BestScore());
  }
  // Remembered for the next late gain: 12 coins at the death and 15 after a late hit pass 12 to
  // SetTotalValues, then 15 - 12 = 3 to AddLateTotals.
  folded_coins_ = earned;
}

void ScoreController::ShowRewartedButton() {
  // Doubling nothing is no reward: the video is offered only for coins earned, and only once.
  const GameInventoryPanel* panel = GameInventoryPanel::instance.get();
  const bool offer = panel && panel->EarnedCoins() > 0 && !panel->coinsDoubled();
  SetActive(rewarted_button, offer);
}

void ScoreController::ShowShareButton() {
  if (engine::RectTransform* rect = share_right ? share_right->GetComponent<engine::RectTransform>() : nullptr) {
    engine::TweenAnchoredPosition(world(), *rect, kShareShown, kBadgeIn).SetEase(engine::Ease::kOutBounce);
  }
  if (engine::Tween* in = ScaleTo(world(), new_high_score, 1, kBadgeIn)) in->SetEase(engine::Ease::kOutBounce);
}

void ScoreController::HideShareButton() {
  if (engine::RectTransform* rect = share_right ? share_right->GetComponent<engine::RectTransform>() : nullptr) {
    // A slide still running would go on moving the button and bring it back into view, so it is
    // cancelled before the position is set.
    world().tweens().CancelAll(*share_right);
    rect->anchoredPosition = kShareHidden;
  }
  SetScale(new_high_score, 0);
}

void ScoreController::RequestVideo(bool& pending, void (ScoreController::*answer)(bool)) {
  if (pending) return;
  // Set before the request, so that an answer arriving during the call itself is not followed by a
  // late true that would block later requests. The answer method has to clear it.
  pending = true;
  engine::Ref<ScoreController> self = this;
  world().System<engine::Services>().adverts().ShowRewardedVideo([self, answer](bool completed, const std::string&) {
    if (ScoreController* score = self.get()) (score->*answer)(completed);
  });
}

void ScoreController::ShowRewardVideoTox2Coin() {
  const GameInventoryPanel* panel = GameInventoryPanel::instance.get();
  if (panel && panel->coinsDoubled()) return;
  RequestVideo(double_video_pending_, &ScoreController::CompleteMethod);
}

void ScoreController::CompleteMethod(bool completed) {
  // Cleared for a broken-off video too, so the player can ask again.
  double_video_pending_ = false;
  if (completed) GiveRewardToPlayer();
}

void ScoreController::GiveRewardToPlayer() {
  if (GameInventoryPanel* panel = GameInventoryPanel::instance.get()) {
    panel->DoubleCoins();
    // The doubling has put its coins into the lifetime figure itself.
    folded_coins_ = panel->EarnedCoins();
    SetText(double_money_count_text, std::to_string(folded_coins_));
  }
  SetActive(Panel_double_coins, true);
  if (engine::Tween* out = ScaleTo(world(), rewarted_button, 0, kRewardButtonOut)) out->SetEase(engine::Ease::kInBounce);
  ScaleTo(world(), continue_button, 0, kQuickHide);
  // Closes the reward panel by itself if nothing has called GiveRewardToPlayer2 sooner; the
  // continue button stays shrunk to zero until then.
  Invoke("GiveRewardToPlayer2", kDoublePanelTime);
}

void ScoreController::GiveRewardToPlayer2() {
  // Both the timer and an earlier direct call lead here; the flag lets only the first through, and
  // CancelInvoke drops a timer still waiting.
  if (ok_is_pressed) return;
  ok_is_pressed = true;
  CancelInvoke("GiveRewardToPlayer2");
  SetActive(Panel_double_coins, false);
  ScaleTo(world(), Double_Money, 0, kQuickHide);
  ScaleTo(world(), money, 1, kMoneyBack);
  const GameInventoryPanel* panel = GameInventoryPanel::instance.get();
  SetText(money_count_text, std::to_string(panel ? panel->EarnedCoins() : 0));
  ScaleTo(world(), continue_button, 1, kButtonsBack);
}

void ScoreController::ShowContinuePopUp() {
  // isShowgameOver is set at the first call and not cleared in this class, so the continue is
  // offered once and the next death goes straight to the canvas.
  if (isShowgameOver) {
    ShowGameOverCanvas();
    return;
  }
  isShowgameOver = true;
  SetActive(popUpContinue, true);
  SetScale(ContinueScale, 0);
  if (engine::Tween* in = ScaleTo(world(), ContinueScale, 1, kPopUpIn)) in->SetEase(engine::Ease::kOutBounce);
  SetActive(btnContinueCoin, false);
  if (continue_money_count >= kRepriceFrom) {
    const GameInventoryPanel* panel = GameInventoryPanel::instance.get();
    const int32_t earned = panel ? panel->EarnedCoins() : 0;
    // The cast drops the fraction: 15 coins give 10.5 and a price of 10. A count below
    // kRepriceFrom keeps its value and its text.
    continue_money_count = static_cast<int>(static_cast<float>(earned) * kContinuePriceShare);
    SetText(continue_money_count_text, std::to_string(continue_money_count));
  }
}

void ScoreController::ClosePopUpContinue() {
  ShowGameOverCanvas();
  SetActive(popUpContinue, false);
}

// Closes the continue pop-up only; GameOverCanvas and canvas_shown_ stay as they are.
void ScoreController::HideGameOverCanvas() { SetActive(popUpContinue, false); }

void ScoreController::ShowRewardVideoToContinue() {
  if (ContinueBTN && ContinueBTN->continues_used() > 0) return;
  RequestVideo(continue_video_pending_, &ScoreController::CompleteMethod1);
}

void ScoreController::CompleteMethod1(bool completed) {
  continue_video_pending_ = false;
  if (completed && ContinueBTN) ContinueBTN->ContinueByWatchAds();
}

}  // namespace game
