#include "content/scenes/tutorial_scene.hpp"

#include "content/art/tutorial_art.hpp"
#include "content/scenes/battle_services.hpp"
#include "content/scenes/shell_objects.hpp"
#include "content/templates/tutorial_templates.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/scene/sprite_renderer.hpp"
#include "game/state/SingleGameController_1.hpp"
#include "game/tutorial/TutoriaPlayerAiming.hpp"
#include "game/tutorial/Tutorial.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::Place;

constexpr Color kTutorialSceneBoardDark = Color::Rgb(44, 32, 24, 0.78f);
constexpr Color kHint = Color::Rgb(200, 40, 30);
constexpr Color kSpeech = Color::Rgb(40, 30, 28);
// The hand is drawn over everything on the battlefield, the preview's dots included.
constexpr int kHandOrder = 50;

Place TutorialAt(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchor = anchor, .position = position, .size = size};
}

struct TutorialTexts {
  engine::Ref<GameObject> canvas;
  engine::Ref<engine::Text> how_to_play_text, tutorial_text, enemy_text;
};

TutorialTexts AddTutorialCanvas(engine::World& world) {
  TutorialTexts texts;
  GameObject& canvas = ui::AddCanvas(world, "Canvas", 0);
  texts.canvas = &canvas;
  GameObject& board =
      ui::AddBoard(world, canvas, "HowToPlay", TutorialAt({0.5f, 1}, {0, -85}, {820, 120}), kTutorialSceneBoardDark)
          .gameObject();
  board.GetComponent<engine::Image>()->raycastTarget = false;
  texts.how_to_play_text =
      &ui::AddLabel(world, board, "how_to_play_text", ui::Fill(), "Drag back and let go!", 60);
  texts.tutorial_text =
      &ui::AddLabel(world, canvas, "tutorial_text", TutorialAt({0.5f, 1}, {0, -215}, {1200, 100}), "", 76,
                    engine::TextAnchor::kMiddleCenter, kHint);

  // The enemy's speech bubble: its tail tip is the point Tutorial places it at, above the enemy.
  // Narrow enough to stay on screen over an enemy near the right edge of a 4:3 or 3:2 screen.
  engine::Image& bubble = ui::AddIcon(world, canvas, "enemy_text",
                                      {.position = {0, 0}, .size = {390, 190}, .pivot = {0.5f, 0}},
                                      art::SpeechBubble());
  bubble.preserveAspect = false;
  auto& speech = bubble.gameObject().AddComponent<engine::Text>();
  speech.fontSize = 44;
  speech.alignment = engine::TextAnchor::kMiddleCenter;
  speech.color = kSpeech;
  speech.raycastTarget = false;
  bubble.transform().SetLocalScale({0, 0, 1});
  texts.enemy_text = &speech;

  // Top right, in the sky: clear of the hand's gesture whichever side the player stands on, and
  // of the instruction even on a 4:3 screen.
  ui::AddButton(world, canvas, "Skip", TutorialAt({1, 1}, {-160, -85}, {240, 110}), "Skip",
                [] {
                  if (game::Tutorial* tutorial = game::Tutorial::instance.get()) tutorial->Skip();
                },
                {.face = kTutorialSceneBoardDark, .font_size = 52});
  return texts;
}

engine::SpriteRenderer& AddHand(engine::World& world) {
  GameObject& hand = world.CreateObject("hand");
  auto& sprite = hand.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = art::OpenHand();
  sprite.sortingLayerName = "Foreground";
  sprite.sortingOrder = kHandOrder;
  hand.SetActive(false);
  return sprite;
}
}  // namespace

void BuildTutorial(engine::World& world) {
  AddFightScene(world);
  auto& controller =
      world.CreateObject("SingleGameController").AddComponent<game::SingleGameController_1>();
  AddFightServices(world);
  GameObject& player = BuildTutorialArcher(world);
  controller.player = &player;
  const TutorialTexts texts = AddTutorialCanvas(world);
  controller.Canvas = texts.canvas;
  engine::SpriteRenderer& hand = AddHand(world);

  // Last, so the camera, the aiming tips and the player have started when the lesson sets up.
  auto& tutorial = world.CreateObject("Tutorial").AddComponent<game::Tutorial>();
  tutorial.player_aiming = player.GetComponent<game::TutoriaPlayerAiming>();
  tutorial.hand = &hand.gameObject();
  tutorial.hand_spr_rnd = &hand;
  tutorial.hand_spr = art::OpenHand();
  tutorial.touch_spr = art::PressingFinger();
  tutorial.enemy_prefab = TutorialEnemyTemplate();
  tutorial.how_to_play_text = texts.how_to_play_text;
  tutorial.tutorial_text = texts.tutorial_text;
  tutorial.enemy_text = texts.enemy_text;
}

}  // namespace content
