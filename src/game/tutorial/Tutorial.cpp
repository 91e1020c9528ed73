/*
 * Runs a loop of delayed steps that demonstrates a shot, then hands the bow to the player.
 * StartTutorial glides the hand in, ActivateHand presses, Move_16_9 and MoveHand drag, and
 * ReleaseHand lets go and schedules StartTutorial again. Meanwhile Update passes the hand's
 * position to the aiming component as if it were a finger. A touch breaks the loop through
 * HideHand, after which the arrows' hit and miss reports drive the messages.
 * is_player_learn_to_shoot tells the two modes apart, and the same report means something
 * different in each.
 */
#include "game/tutorial/Tutorial.hpp"

#include <array>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/render_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/battle/AimTips.hpp"
#include "game/battle/E_hp.hpp"
#include "game/enemies/EnemyAimingD.hpp"
#include "game/state/GlobalVariables.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "game/tutorial/TutoriaPlayerAiming.hpp"
#include "game/tutorial/TutorialArrowController.hpp"

namespace game {
namespace {
using engine::Vec2;
using engine::Vec3;

constexpr float kTutorialFeetY = -9.74f;
// Screens up to 4:3, then up to about 3:2: the enemy at a fixed place, the gesture near the
// archer. Wider screens put the enemy the length of a full-power shot from the player.
constexpr float kNarrowAspect = 1.37f, kMediumAspect = 1.534f;
constexpr float kFixedEnemyX = 17.0f;
constexpr float kNarrowGestureX = -15.0f, kMediumGestureX = -11.0f;
constexpr float kShotLength = 34.0f;
constexpr float kMediumLastStepDepth = 0.7f;
constexpr int kPreviewDots = 30;
constexpr float kBubbleAboveEnemy = 7.0f;

constexpr float kIdleBeforeDemonstration = 5.0f;
// A fixed world position, unlike kPressAt, so the hand enters from the same place whatever the
// aspect ratio.
constexpr Vec2 kHandEntry{0, -2};
constexpr Vec2 kPressAt{2, 1};  // from `pos`
constexpr float kApproachDelay = 0.25f, kApproachSeconds = 1.0f;
constexpr float kPressSeconds = 0.5f;
constexpr float kReleaseAfter = 0.25f;
constexpr float kRepeatAfter = 2.0f;
constexpr float kCompleteAfter = 2.0f;

// The drag: back to the left, a sweep up and down, then to the last step whose depth is `test`.
struct HandLeg {
  Vec2 to;  // from `pos`; the last leg's y is replaced by -test
  float seconds;
  float delay;
};
// With `test` at 1 the hand ends at (-5, -1) from `pos`, which is 7 to the left of the press point
// and 2 below it.
constexpr std::array<HandLeg, 4> kDrag = {
    {{{-5, 0}, 0.4f, 0}, {{-5, 3}, 0.35f, 0.25f}, {{-5, -3}, 0.4f, 0.25f}, {{-5, 0}, 0.4f, 0.25f}}};

constexpr float kMissAnswerGap = 1.0f;
// Misses below 10 are taunted at random; "Finish him!" sets the count to 10, so the next miss is
// silent and the one after starts the shouts.
constexpr int kFinishHimId = 10;
constexpr int kFirstShoutId = 12;
constexpr std::array<const char*, 4> kMissLines = {"You missed!", "Try again!", "Almost hit!",
                                                   "I'm still here!"};
constexpr std::array<const char*, 4> kShouts = {"DO IT!", "COME ON!", "KIll ME!", "I AM HERE!"};
constexpr float kBubbleSeconds = 0.2f;
constexpr float kBubbleShown = 1.0f;
}  // namespace

bool Tutorial::IsRunning() { return !GlobalVariables::tutorial_is_completed && instance; }

void Tutorial::Awake() {
  instance = this;
  // Invoke and CancelInvoke below refer to these steps by string, so a renamed step needs the same
  // name here and there.
  Expose("StartTutorial", [this] { StartTutorial(); });
  Expose("Move_16_9", [this] { Move_16_9(); });
  Expose("ReleaseHand", [this] { ReleaseHand(); });
  Expose("HideTutorialText", [this] { HideTutorialText(); });
  Expose("CompleteTutorial", [this] { CompleteTutorial(); });
}

void Tutorial::Start() {
  if (GlobalVariables::tutorial_is_completed) return;
  test = 1;
  const Vec2 screen = world().System<engine::RenderSystem>().screenSize();
  const float aspect = screen.x / screen.y;
  // A 4:3 screen gives 1.33 and takes the first branch, 3:2 gives 1.5 and takes the second, 16:9
  // gives 1.78 and takes the last.
  if (aspect <= kNarrowAspect) {
    enemy_spawn_pos = {kFixedEnemyX, kTutorialFeetY};
    pos = {kNarrowGestureX, kTutorialFeetY};
  } else if (aspect <= kMediumAspect) {
    enemy_spawn_pos = {kFixedEnemyX, kTutorialFeetY};
    pos = {kMediumGestureX, kTutorialFeetY};
    test = kMediumLastStepDepth;
  } else {
    // A player at x = -17 puts the enemy at -17 + 34 = 17. Without a level or a player x falls
    // back to 0, and the enemy stands at 34.
    const SingleGameController_1* level = SingleGameController_1::instance.get();
    const engine::GameObject* player = level ? level->player.get() : nullptr;
    const float x = player ? player->transform().position().x : 0;
    enemy_spawn_pos = {x + kShotLength, kTutorialFeetY};
    pos = {x, kTutorialFeetY};
  }

  if (AimTips* tips = AimTips::instance.get()) {
    tips->show_trajectory = true;
    tips->show_line = false;
    tips->numOfTrajectoryPoints = kPreviewDots;
    tips->CreateTrajectoryPoints();
  }

  const engine::Camera* camera = engine::Camera::Main(world());
  engine::GameObject* canvas = world().Find("Canvas");
  if (enemy_text && camera && canvas) {
    enemy_text->transform().SetParent(&canvas->transform(), false);
    if (auto* bubble = enemy_text->gameObject().GetComponent<engine::RectTransform>()) {
      // Placed once, because each new enemy appears at the same enemy_spawn_pos.
      bubble->SetScreenPosition(
          camera->WorldToScreenPoint(enemy_spawn_pos + Vec2{0, kBubbleAboveEnemy}));
    }
  }

  timer = kIdleBeforeDemonstration;
  // Marked dead so that the SpawnEnemy call inside StartTutorial creates the first enemy; with the
  // flag false it would return at once.
  is_enemy_dead = true;
  StartTutorial();
}

bool Tutorial::PointerPressed() const {
  const engine::Input& input = world().System<engine::Input>();
  for (int i = 0; i < input.touchCount(); ++i) {
    const engine::Touch& touch = input.GetTouch(i);
    if (touch.phase == engine::TouchPhase::kBegan && !input.IsPointerOverUi(touch.fingerId))
      return true;
  }
  return false;
}

void Tutorial::Update() {
  const float dt = time().deltaTime;
  // The countdown stops just below zero, the state PlayerMiss needs before it counts another miss.
  if (player_missed_timer >= 0) player_missed_timer -= dt;
  if (is_player_learn_to_shoot && !tutorial_completed) {
    // Holding a drawn bow is not idling.
    if (player_aiming && player_aiming->IsDragging()) timer = kIdleBeforeDemonstration;
    timer -= dt;
    if (timer < 0) {
      // Cleared before the demonstration restarts, so a kill by its arrows does not complete the
      // lesson. is_player_can_touch_screen stays true, so the player can interrupt this round
      // right away.
      is_player_learn_to_shoot = false;
      StartTutorial();
      timer = kIdleBeforeDemonstration;
    }
  }
  // Handled before the hand's position is forwarded: an accepted touch clears is_hand_moving, so
  // the hand stops steering the bow in that same frame.
  if (PointerPressed()) {
    timer = kIdleBeforeDemonstration;
    HideHand();
  }
  if (is_hand_moving && player_aiming && hand)
    player_aiming->Tutorial_GetMouseButton(hand->transform().position().xy());
}

void Tutorial::SetPreview(bool on) {
  AimTips* tips = AimTips::instance.get();
  if (!tips) return;
  tips->show_trajectory = on;
  if (!on) tips->DeactivateTrajectoryPoints();
}

void Tutorial::StartTutorial() {
  if (hand) {
    hand->SetActive(true);
    const float z = hand->transform().position().z;
    hand->transform().SetPosition({kHandEntry, z});
    if (hand_spr_rnd) hand_spr_rnd->sprite = hand_spr;
    // A leftover tween would pull the hand along a second path, so old ones go before the new one
    // is queued.
    world().tweens().CancelAll(*hand);
    world()
        .tweens()
        .Move(*hand, {pos + kPressAt, z}, kApproachSeconds)
        .SetEase(engine::Ease::kOutBack)
        .SetDelay(kApproachDelay)
        .OnComplete([self = engine::Ref<Tutorial>(this)] {
          // The tween runs on the hand, so it may finish after this component is gone; the
          // reference is tested first.
          if (self) self->ActivateHand();
        });
  }
  // Does nothing until the current enemy is marked dead, so repeated rounds shoot at the same one.
  SpawnEnemy();
  if (tutorial_text) tutorial_text->text.clear();
}

// The button-down has to come before any drag position. Update forwards none until Move_16_9 sets
// is_hand_moving half a second later.
void Tutorial::ActivateHand() {
  SetPreview(true);
  const Vec2 press = pos + kPressAt;
  if (hand) hand->transform().SetPosition({press, hand->transform().position().z});
  if (player_aiming) player_aiming->Tutorial_GetMouseButtonDown(press);
  if (hand_spr_rnd) hand_spr_rnd->sprite = touch_spr;
  Invoke("Move_16_9", kPressSeconds);
}

void Tutorial::Move_16_9() {
  is_hand_moving = true;
  MoveHand(0);
}

// Each finished leg starts the next, and the call with 4 schedules the release instead. On a
// medium screen, with `pos` at (-11, -9.74) and `test` at 0.7, the last leg ends at (-16, -10.44).
void Tutorial::MoveHand(int leg) {
  if (leg == static_cast<int>(kDrag.size())) {
    Invoke("ReleaseHand", kReleaseAfter);
    return;
  }
  if (!hand) return;
  const HandLeg& step = kDrag[leg];
  const bool last = leg + 1 == static_cast<int>(kDrag.size());
  const Vec2 to = pos + Vec2{step.to.x, last ? -test : step.to.y};
  world()
      .tweens()
      .Move(*hand, {to, hand->transform().position().z}, step.seconds)
      .SetDelay(step.delay)
      .OnComplete([self = engine::Ref<Tutorial>(this), leg] {
        if (self) self->MoveHand(leg + 1);
      });
}

void Tutorial::ReleaseHand() {
  // Cleared before the button-up, so no drag position follows the release.
  is_hand_moving = false;
  if (hand_spr_rnd) hand_spr_rnd->sprite = hand_spr;
  if (player_aiming) player_aiming->Tutorial_GetMouseButtonUp();
  Invoke("StartTutorial", kRepeatAfter);
}

void Tutorial::HideHand() {
  if (!is_player_can_touch_screen) return;
  // Only the touch that ends a demonstration removes its arrows and lowers the bow. Later touches
  // find the flag set and leave the player's own shots alone.
  if (!is_player_learn_to_shoot) {
    DeleteArrows();
    if (player_aiming) player_aiming->LowerBow();
  }
  is_player_learn_to_shoot = true;
  SetPreview(false);
  if (hand) {
    hand->SetActive(false);
    world().tweens().CancelAll(*hand);
  }
  is_hand_moving = false;
  // Stopping the tweens is not enough: these delayed calls would start the drag or a whole new
  // round while the player is aiming.
  CancelInvoke("Move_16_9");
  CancelInvoke("StartTutorial");
  // The demonstration's drawn shot is the player's to replace, not to loose later.
  CancelInvoke("ReleaseHand");
  // Replaces an enemy the demonstration killed, so the player has a target.
  SpawnEnemy();
}

void Tutorial::DeleteArrows() {
  for (engine::GameObject* object : world().FindGameObjectsWithTag("Arrow")) {
    if (object->name == "blade") continue;
    auto* arrow = object->GetComponent<TutorialArrowController>();
    // An arrow that has stuck or landed no longer follows its trajectory and stays where it is.
    if (!arrow || !arrow->isFollowTrajectory) continue;
    arrow->SetStack(true);  // taken away, not missed
    world().Destroy(object);
  }
}

void Tutorial::SpawnEnemy() {
  if (!is_enemy_dead) return;
  if (enemy_instance) world().Destroy(enemy_instance.get());
  is_enemy_dead = false;
  if (!enemy_prefab) return;
  enemy_instance = world().Instantiate(enemy_prefab, {enemy_spawn_pos, 0}, transform().rotation());
  if (auto* aiming = enemy_instance->GetComponentInChildren<EnemyAimingD>(true)) aiming->Freeze();
}

// A demonstration's kill leaves is_enemy_dead true, so the next StartTutorial or accepted touch
// replaces the enemy. The player's kill sets it back to false, so a touch during the two seconds
// before the scene change spawns nobody.
void Tutorial::EnemyDead() {
  is_enemy_dead = true;
  is_player_can_touch_screen = true;
  if (!is_player_learn_to_shoot) return;
  is_enemy_dead = false;
  if (how_to_play_text) how_to_play_text->text = "Excellent!";
  if (tutorial_text) tutorial_text->text.clear();
  // Also stops the idle countdown and the answers to further hits and misses.
  tutorial_completed = true;
  Invoke("CompleteTutorial", kCompleteAfter);
}

void Tutorial::PlayerHitEnemy() {
  if (!is_player_learn_to_shoot) {
    DemonstrationShotLanded();
    return;
  }
  if (tutorial_completed || !enemy_instance) return;
  const E_hp* health = enemy_instance->GetComponent<E_hp>();
  if (!health || health->hp <= 0) return;
  if (tutorial_text) tutorial_text->text = "Finish him!";
  message_id = kFinishHimId;
}

void Tutorial::PlayerMiss() {
  if (!is_player_learn_to_shoot) {
    DemonstrationShotLanded();
    return;
  }
  // A miss inside the one-second gap is neither answered nor counted.
  if (player_missed_timer >= 0 || tutorial_completed) return;
  if (message_id < kFinishHimId) ShowRandomeMessage();
  ++message_id;
  if (message_id >= kFirstShoutId) ShowRandomeMessage();
}

void Tutorial::ShowRandomeMessage() {
  player_missed_timer = kMissAnswerGap;
  const char* line = kMissLines[engine::Random::Range(0, static_cast<int>(kMissLines.size()))];
  // Counts 12 to 15 walk through the shouts in order; from 16 on the index is out of range and the
  // random line stands.
  const int shout = message_id - kFirstShoutId;
  if (shout >= 0 && shout < static_cast<int>(kShouts.size())) line = kShouts[shout];
  if (!enemy_text) return;
  enemy_text->text = line;
  if (auto* bubble = enemy_text->gameObject().GetComponent<engine::RectTransform>()) {
    world().tweens().CancelAll(bubble->gameObject());
    engine::TweenUiScale(world(), *bubble, 1, kBubbleSeconds).SetEase(engine::Ease::kOutBack);
  }
  // Keeps a hide left over from the previous line from cutting this one short. The 0.2 seconds of
  // growth are part of the second shown.
  CancelInvoke("HideTutorialText");
  Invoke("HideTutorialText", kBubbleShown);
}

void Tutorial::HideTutorialText() {
  if (!enemy_text) return;
  enemy_text->text.clear();
  if (auto* bubble = enemy_text->gameObject().GetComponent<engine::RectTransform>()) {
    // Stops a growth still under way, which would compete with the shrink for the same scale.
    world().tweens().CancelAll(bubble->gameObject());
    engine::TweenUiScale(world(), *bubble, 0, kBubbleSeconds).SetEase(engine::Ease::kInBack);
  }
}

void Tutorial::CompleteTutorial() {
  // The kill's delayed call and the Skip button may both come; the lesson ends once.
  if (completing_) return;
  completing_ = true;
  CancelInvoke("CompleteTutorial");
  SetPreview(false);
  // Set before the scene changes: the arrows' Lesson() reads this flag, so an arrow destroyed from
  // here on reports no miss.
  GlobalVariables::tutorial_is_completed = true;
  GlobalVariables::SetBool("tutorial_is_completed", true);
  // Opened without a choice (straight from the command line), the lesson leads to the battle.
  world().LoadScene(GlobalVariables::next_scene_after_tutorial == "TwoPlayers" ? "TwoPlayers"
                                                                               : "level1");
}

}  // namespace game
