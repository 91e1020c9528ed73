#pragma once
// The lesson's flow. A drawn hand presses near the player's archer, drags back and down and lets
// go, and the archer follows it and shoots a passive enemy archer. Once a demonstration shot has
// landed the player may touch: the hand goes, and the player shoots for real while the enemy
// taunts each miss. Five idle seconds bring the hand back. The player's kill completes the lesson
// and opens the scene the player had chosen.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace game {

class TutoriaPlayerAiming;

class Tutorial : public engine::Component {
 public:
  static inline engine::Ref<Tutorial> instance;
  // The lesson is on: its kills and hits, the demonstration's too, are the lesson's alone and
  // count in no statistic, streak, score or coins.
  static bool IsRunning();

  engine::Ref<TutoriaPlayerAiming> player_aiming;
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::SpriteRenderer> hand_spr_rnd;
  std::shared_ptr<const engine::VectorSprite> hand_spr;   // open hand
  std::shared_ptr<const engine::VectorSprite> touch_spr;  // pressing finger
  bool is_hand_moving = false;
  bool is_enemy_dead = false;
  bool is_player_learn_to_shoot = false;
  bool tutorial_completed = false;
  bool is_player_can_touch_screen = false;
  engine::Vec2 pos;
  engine::ObjectTemplate enemy_prefab;
  engine::Ref<engine::GameObject> enemy_instance;
  float timer = 5;
  float player_missed_timer = 0;
  float test = 1;
  engine::Ref<engine::Text> how_to_play_text, tutorial_text, enemy_text;
  int message_id = 0;
  engine::Vec2 enemy_spawn_pos;

  void Awake() override;
  void Start() override;
  void Update() override;

  void StartTutorial();
  void ActivateHand();
  void Move_16_9();
  void ReleaseHand();
  void HideHand();
  void DeleteArrows();
  void SpawnEnemy();
  void EnemyDead();
  void PlayerHitEnemy();
  void PlayerMiss();
  void ShowRandomeMessage();
  void HideTutorialText();
  void CompleteTutorial();
  void Skip() { CompleteTutorial(); }

 private:
  // One linear leg of the demonstrated drag, relative to `pos`.
  void MoveHand(int leg);
  void SetPreview(bool on);
  // A touch that began this frame on the battlefield, not on the interface.
  bool PointerPressed() const;
  // A demonstration arrow hit or missed without killing: the player may take over from now on.
  void DemonstrationShotLanded() { is_player_can_touch_screen = true; }

  bool completing_ = false;
};

}  // namespace game
