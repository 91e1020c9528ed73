/*
 * Builds the two-player duel and wires it around one PlayerSpawner_TwoPlayers, which receives the
 * hearts, the result panel, the player templates and the first two players. Hearts, weapon slots
 * and players come from helpers called once for each player number, with 1 on the left and 2
 * mirrored on the right. The touch system and the bonus spawner point at the player spawner and it
 * points back, so the three are created before being linked. The players are placed last, and then
 * their controllers are given to the touch system.
 */
#include "content/scenes/duel_scene.hpp"

#include <memory>
#include <string>

#include "content/art/duel_art.hpp"
#include "content/art/palette.hpp"
#include "content/scenes/battle_equipment.hpp"
#include "content/scenes/battle_interface.hpp"
#include "content/scenes/battle_services.hpp"
#include "content/scenes/shell_objects.hpp"
#include "content/scenes/weapon_slot_panel.hpp"
#include "content/templates/duel_player.hpp"
#include "content/templates/effect_templates.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "content/tuning/duel_tuning.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/duel/BonusSpawner_TwoPlayers.hpp"
#include "game/duel/CurrentWeapon_TwoPlayers.hpp"
#include "game/duel/Multi_Touch_System_K.hpp"
#include "game/duel/PlayerSpawner_TwoPlayers.hpp"
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"
#include "game/duel/PlayerWeapons_TwoPlayers.hpp"
#include "game/gear/LinkingScriptForWeapons.hpp"
#include "game/level/PauseGame.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using ui::Place;

constexpr Color kDuelSceneBoard = palette::kBoard;
constexpr Color kDuelSceneBlue = palette::kButtonBlue;
constexpr Color kDuelSceneRed = palette::kButtonRed;
constexpr Color kDuelSceneGold = palette::kGold;
constexpr int kEndOrder = 5;
// The players stand 15 units either side of the centre until the wide-screen inset moves them.
constexpr float kPlayerX = 15.0f;
// Hearts across the top, each player's on their own side; the pause button between them.
constexpr float kHeartSize = 84, kHeartGap = 10, kHeartsFromEdge = 70, kHeartsY = -80;
// Seconds for one full beat and the largest scale reached in it.
constexpr float kHeartBlink = 0.6f, kHeartSwell = 1.25f;
constexpr float kNameBelowHearts = 85, kNameHeight = 70;
constexpr int kNameSize = 56;
// The weapon slots sit on the earth under each archer, as in the battle.
constexpr Vec2 kSlotRowCentre{370, 100};

Place DuelAt(Vec2 anchor, Vec2 position, Vec2 size) { return {.anchor = anchor, .position = position, .size = size}; }

// Both players' elements share a canvas, so "P1_" and "P2_" keep their names apart. The blink
// finds its heart by such a name, so the prefix used there must match the icon's.
std::string Prefix(int player_number) { return "P" + std::to_string(player_number) + "_"; }

// The last heart left swells and shrinks.
std::shared_ptr<const engine::AnimatorController> LastHeartBlink(const std::string& heart) {
  auto clip = std::make_shared<engine::AnimationClip>("heart_blink", kHeartBlink, engine::AnimationClip::Wrap::kLoop);
  // The scale goes from 1 at the start to 1.25 at 0.3 seconds and back to 1 at 0.6; equal ends
  // keep the loop from jumping. `heart` names the child to scale, so it has to match the icon's
  // object name exactly.
  clip->Scale(heart, {{0, {1, 1}}, {kHeartBlink / 2, {kHeartSwell, kHeartSwell}}, {kHeartBlink, {1, 1}}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("heart_blink", clip);
  return controller;
}

// Seven heart icons from the player's screen edge inwards, the first one outermost.
void AddHearts(engine::World& world, GameObject& canvas, game::PlayerSpawner_TwoPlayers& spawner, int player_number) {
  // Everything below is worked out for the left player and mirrored by `side`, which turns offsets
  // from the left edge into offsets from the right one.
  const bool left = player_number == 1;
  const float side = left ? 1.0f : -1.0f;
  const std::string prefix = Prefix(player_number);
  // Seven hearts of 84 plus a gap of 10 make 658 units, so the row's centre lies 70 + 329 = 399
  // from its screen edge.
  const float width = game::PlayerSpawner_TwoPlayers::kMaxHearts * (kHeartSize + kHeartGap);
  GameObject& row = ui::AddElement(world, canvas, prefix + "Hearts",
                                   DuelAt({left ? 0.0f : 1.0f, 1}, {side * (kHeartsFromEdge + width / 2), kHeartsY}, {width, kHeartSize}));
  // A reference, so the icons are appended to the spawner's own list. Index 0 is the outermost
  // heart, the one that blinks.
  auto& icons = left ? spawner.player_1_hearts : spawner.player_2_hearts;
  for (int i = 0; i < game::PlayerSpawner_TwoPlayers::kMaxHearts; ++i) {
    // Half a step puts each icon in the middle of its share of the row: for player 1 the first is
    // at -329 + 47 = -282 and the last at 282. For player 2 the signs flip, so the first is again
    // nearest the edge.
    const float x = side * (-width / 2 + (kHeartSize + kHeartGap) * (i + 0.5f));
    icons.emplace_back(&ui::AddIcon(world, row, prefix + "Heart_" + std::to_string(i), DuelAt({0.5f, 0.5f}, {x, 0}, {kHeartSize, kHeartSize}),
                                    art::HeartIcon())
                            .gameObject());
  }
  // Whose hearts these are, and so which archer is whose: both wear the same colours.
  ui::AddLabel(world, canvas, prefix + "Name",
               DuelAt({left ? 0.0f : 1.0f, 1}, {side * (kHeartsFromEdge + width / 2), kHeartsY - kNameBelowHearts}, {width, kNameHeight}),
               left ? "Player 1" : "Player 2", kNameSize, left ? engine::TextAnchor::kMiddleLeft : engine::TextAnchor::kMiddleRight);
  // The animator sits on the row and reaches the first heart as a child by name. It starts
  // disabled, since with several hearts left nothing should blink; the spawner gets the pointer to
  // switch it on.
  auto& blink = row.AddComponent<engine::Animator>(LastHeartBlink(prefix + "Heart_0"));
  blink.SetEnabled(false);
  (left ? spawner.player_1_heart_1_anim : spawner.player_2_heart_1_anim) = &blink;
}

// Gives one player a weapon store and a selection on the same object, linked to each other before
// the slot row is built from both. The selection is returned for the linking script.
game::CurrentWeapon_TwoPlayers& AddSlotPanel(engine::World& world, GameObject& canvas, int player_number) {
  GameObject& holder = world.CreateObject("CurrentWeapon_TwoPlayers_" + std::to_string(player_number));
  auto& selection = holder.AddComponent<game::CurrentWeapon_TwoPlayers>();
  auto& weapons = holder.AddComponent<game::PlayerWeapons_TwoPlayers>();
  selection.player_weapons = &weapons;
  weapons.current_weapon = &selection;
  const bool left = player_number == 1;
  // The row's centre is 370 units in from the player's own side, so the offset is negative when
  // anchored at the right edge.
  AddWeaponSlotRow(world, canvas, weapons, selection,
                   {.anchor = {left ? 0.0f : 1.0f, 0}, .centre = {left ? kSlotRowCentre.x : -kSlotRowCentre.x, kSlotRowCentre.y},
                    .prefix = Prefix(player_number)});
  return selection;
}

// The result texts and the ways on: a new duel or the menu.
void AddEndPanel(engine::World& world, game::PlayerSpawner_TwoPlayers& spawner) {
  // This canvas stays active; it is the panel that is switched off below and handed to the spawner
  // as game_over.
  GameObject& canvas = ui::AddCanvas(world, "GameOverCanvas", kEndOrder);
  GameObject& panel = ui::AddPanel(world, canvas, "game_over", DuelAt({0.5f, 0.5f}, {0, 0}, {900, 620}), kDuelSceneBoard).gameObject();
  spawner.game_over = &panel;
  // The three result texts share this place and would overlap, so just one of them should be
  // active when the panel is shown.
  const Place title = DuelAt({0.5f, 1}, {0, -150}, {820, 160});
  spawner.player_1_win_text = &ui::AddLabel(world, panel, "player_1_win_text", title, "Player 1 wins!", 100,
                                            engine::TextAnchor::kMiddleCenter, kDuelSceneGold).gameObject();
  spawner.player_2_win_text = &ui::AddLabel(world, panel, "player_2_win_text", title, "Player 2 wins!", 100,
                                            engine::TextAnchor::kMiddleCenter, kDuelSceneGold).gameObject();
  spawner.nobody_wins = &ui::AddLabel(world, panel, "nobody_wins", title, "Nobody wins!", 100).gameObject();
  ui::AddButton(world, panel, "DuelRestart", DuelAt({0.5f, 0.5f}, {0, -60}, {560, 120}), "Play again",
                WithPause(&game::PauseGame::ReloadTwoPlayer), {.face = kDuelSceneBlue});
  ui::AddButton(world, panel, "DuelMenu", DuelAt({0.5f, 0.5f}, {0, -210}, {560, 120}), "Main menu",
                WithPause(&game::PauseGame::ExitTwoPlayer), {.face = kDuelSceneRed});
  // Hides the texts and buttons through their parent; their own active states are left as they
  // were built.
  panel.SetActive(false);
}

// Runs the template once and moves the result to its starting place, with the height taken from
// the same tuning value for both players.
GameObject& PlacePlayer(engine::World& world, int player_number) {
  GameObject& player = DuelPlayerTemplate(player_number)(world);
  player.transform().SetPosition({player_number == 1 ? -kPlayerX : kPlayerX, tuning::kFeetY, 0});
  return player;
}
}  // namespace

// The order matters where one step uses another's result: the spawner has to exist before the
// hearts and the end panel fill its fields, and the players before their controllers are looked
// up.
void BuildTwoPlayers(engine::World& world) {
  AddFightScene(world);
  AddEffectServices(world, /*duel=*/true);
  AddEquipmentSprites(world);

  auto& pause = world.CreateObject("PauseGame").AddComponent<game::PauseGame>();
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& pause_group = AddPauseButton(world, canvas, pause);
  // Between the two rows of hearts, at the middle of the top edge.
  if (auto* place = pause_group.GetComponent<engine::RectTransform>()) {
    // AddPauseButton anchors the group to the top-left corner. Both anchors move together, so they
    // remain a single point and the group keeps its size; the x offset is cleared to centre it,
    // while the y offset stays as it was.
    place->anchorMin = place->anchorMax = {0.5f, 1};
    place->anchoredPosition.x = 0;
  }
  // Replaces the default exits, so that Restart and Main menu use the duel's own operations, the
  // same two as on the end panel.
  AddPauseMenu(world, pause, {&game::PauseGame::ReloadTwoPlayer, &game::PauseGame::ExitTwoPlayer});

  auto& link = world.CreateObject("LinkingScriptForWeapons").AddComponent<game::LinkingScriptForWeapons>();
  link.CurrentWeapon_TwoPlayers_1 = &AddSlotPanel(world, canvas, 1);
  link.CurrentWeapon_TwoPlayers_2 = &AddSlotPanel(world, canvas, 2);

  GameObject& spawner_object = world.CreateObject("PlayerSpawner_TwoPlayers");
  auto& spawner = spawner_object.AddComponent<game::PlayerSpawner_TwoPlayers>();
  auto& touches = world.CreateObject("Multi_Touch_System_K").AddComponent<game::Multi_Touch_System_K>();
  auto& bonuses = world.CreateObject("BonusSpawner_TwoPlayers").AddComponent<game::BonusSpawner_TwoPlayers>();
  // Both helpers need the spawner, and it gets pointers to them in return further down.
  touches.player_spawner = &spawner;
  bonuses.player_spawner = &spawner;
  bonuses.heart_bonus = BonusHeartTemplate();
  bonuses.min_spawn_time = tuning::kBonusHeartMinWait;
  bonuses.max_spawn_time = tuning::kBonusHeartMaxWait;
  bonuses.min_spawn_pos = {tuning::kBonusHeartMinX, tuning::kBonusHeartMinY};
  bonuses.max_spawn_pos = {tuning::kBonusHeartMaxX, tuning::kBonusHeartMaxY};

  AddHearts(world, canvas, spawner, 1);
  AddHearts(world, canvas, spawner, 2);
  AddEndPanel(world, spawner);
  spawner.bonus_spawner = &bonuses;
  spawner.multi_touch_system = &touches;
  // The same templates build the first pair below, so a respawned player is put together like the
  // one it replaces.
  spawner.player_1_prefab = DuelPlayerTemplate(1);
  spawner.player_2_prefab = DuelPlayerTemplate(2);
  spawner.player_1_hearts_count = spawner.player_2_hearts_count = tuning::kDuelStartHearts;
  spawner.spawn_particles = RespawnTemplate();
  spawner.spawn_delay = tuning::kDuelSpawnDelay;
  spawner.panel = &canvas;
  // The group and not the button inside it, so the spawner can hide the pause control as a whole.
  spawner.pause_game = &pause_group;

  // The first pair is placed directly, without waiting for the spawner's delay.
  GameObject& player_1 = PlacePlayer(world, 1);
  GameObject& player_2 = PlacePlayer(world, 2);
  spawner.player_1_instance = &player_1;
  spawner.player_2_instance = &player_2;
  // These belong to the first pair; a player built later from a template brings a controller of
  // its own.
  touches.Player_1 = player_1.GetComponent<game::PlayerWeaponController_TwoPlayers>();
  touches.Player_2 = player_2.GetComponent<game::PlayerWeaponController_TwoPlayers>();
}

}  // namespace content
