/*
 * Carries a duel from each death to a respawn or to the end panel. A death event takes a heart,
 * then either schedules a respawn or starts the ending, which picks the result from the hearts
 * once its wait is over. Both players run through the same code, because Side() hands out
 * references to one player's counters, flag and icons. Delayed steps are invoked by name, so Awake
 * has to expose those names before a death can schedule one.
 */
#include "game/duel/PlayerSpawner_TwoPlayers.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/camera.hpp"
#include "game/battle/PlayerHPD.hpp"
#include "game/battle/P_Dead.hpp"
#include "game/duel/BonusSpawner_TwoPlayers.hpp"
#include "game/duel/EnergyShield_TwoPlayers.hpp"
#include "game/duel/Multi_Touch_System_K.hpp"
#include "game/duel/PlayerWeaponController_TwoPlayers.hpp"
#include "game/level/BonusHeart.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
constexpr float kWideAspect = 1.37f;
constexpr float kInset = 9.7f;
constexpr float kFeetY = -9.74f, kHighestSpawnY = 3;
constexpr float kPlayerSpawnerTwoPlayersSlowMotion = 0.3f;
constexpr float kSlowMotionWait = 1;
// How long the end panel waits when the survivor, on the last heart, is still under one of these
// statuses.
constexpr float kPoisonedWait = 1.2f, kFrozenWait = 2, kBurningWait = 2.2f;

constexpr const char* kPlayer1Wins = "Player 1 wins!";
constexpr const char* kPlayer2Wins = "Player 2 wins!";
constexpr const char* kNobodyWins = "Nobody wins!";
}  // namespace

// On a wide screen both columns are placed from the screen's left edge: an edge at x = -20 gives
// -20 + 9.7 = -10.3 for player 1 and 10.3 for player 2. At an aspect of 1.37 or less the column
// keeps its default of -15.
void PlayerSpawner_TwoPlayers::Awake() {
  Expose("SpawnPlayer1", [this] { SpawnPlayer1(); });
  Expose("SpawnPlayer2", [this] { SpawnPlayer2(); });
  Expose("SlowdownDown", [this] { SlowdownDown(); });
  Expose("ShowGameOverPanel", [this] { ShowGameOverPanel(); });
  GlobalVariables::is_exit_or_reload = false;
  const engine::Camera* camera = engine::Camera::Main(world());
  if (!camera || camera->aspect() <= kWideAspect) return;
  const float x = camera->ScreenToWorldPoint({0, camera->ScreenSize().y}).x + kInset;
  // Both corners share one x, so the random range in Respawn varies only the height.
  min_spawn_pos = {x, kFeetY};
  max_spawn_pos = {x, kHighestSpawnY};
  if (player_1_instance) player_1_instance->transform().SetPosition({x, kFeetY, 0});
  if (player_2_instance) player_2_instance->transform().SetPosition({-x, kFeetY, 0});
}

void PlayerSpawner_TwoPlayers::Start() {
  // A player can hold no more hearts than there are icons to show them.
  for (int number : {1, 2}) {
    Player p = Side(number);
    // Three hearts with two icons become two; with no icons at all the player starts at zero.
    p.hearts = std::clamp(p.hearts, 0, std::min(kMaxHearts, static_cast<int>(p.icons.size())));
    ShowHeartIcons(p);
    BlinkLastHeart(p);
  }
}

// The handlers capture this object and are filed under it, so OnDisable must remove them or an
// event would still reach a disabled spawner.
void PlayerSpawner_TwoPlayers::OnEnable() {
  P_Dead::OnPlayerDead.Add(this, [this](int number) { SpawnPlayer(number); });
  BonusHeart::OnHit.Add(this, [this](float velocity_x) { AddHeart(velocity_x); });
}

void PlayerSpawner_TwoPlayers::OnDisable() {
  P_Dead::OnPlayerDead.Remove(this);
  BonusHeart::OnHit.Remove(this);
}

// The returned struct holds references, so a copy passed by value still writes to the spawner's
// own members. Any number other than 1 selects the right player.
PlayerSpawner_TwoPlayers::Player PlayerSpawner_TwoPlayers::Side(int player_number) {
  if (player_number == 1) {
    return {player_1_hearts_count, player_1_dead_count, is_player_1_dead, player_1_hearts, player_1_heart_1_anim};
  }
  return {player_2_hearts_count, player_2_dead_count, is_player_2_dead, player_2_hearts, player_2_heart_1_anim};
}

void PlayerSpawner_TwoPlayers::ShowHeartIcons(Player p) {
  for (int i = 0; i < static_cast<int>(p.icons.size()); ++i) {
    // Icons fill from index 0: with two hearts, icons 0 and 1 are on and the rest off. Index 0 is
    // therefore the last one left.
    if (p.icons[i]) p.icons[i]->SetActive(i < p.hearts);
  }
}

void PlayerSpawner_TwoPlayers::BlinkLastHeart(Player p) {
  if (p.last_heart_blink) p.last_heart_blink->SetEnabled(p.hearts == 1);
}

void PlayerSpawner_TwoPlayers::SpawnPlayer(int player_number) { Player_Was_Killed(player_number == 1 ? 1 : 2); }

// Every call adds a death, but hearts stop at zero. Hearts left mean a delayed respawn; none left
// means the player is counted out, and the first to get there starts the ending.
void PlayerSpawner_TwoPlayers::Player_Was_Killed(int player_number) {
  Player p = Side(player_number);
  ++p.deaths;
  p.hearts = std::max(0, p.hearts - 1);
  ShowHeartIcons(p);
  BlinkLastHeart(p);
  if (p.hearts > 0) {
    Invoke(player_number == 1 ? "SpawnPlayer1" : "SpawnPlayer2", spawn_delay);
    return;
  }
  // Already counted out while on this last heart: the ending is under way.
  if (p.counted_out) return;
  // Set before SlowdownDown, which reads the flags to tell who survives. If the other player is
  // already out, the ending is running, and this death only changes the hearts that the panel will
  // read.
  p.counted_out = true;
  const bool other_out = player_number == 1 ? is_player_2_dead : is_player_1_dead;
  if (!other_out) SlowdownDown();
}

void PlayerSpawner_TwoPlayers::SpawnPlayer1() { Respawn(1); }

void PlayerSpawner_TwoPlayers::SpawnPlayer2() { Respawn(2); }

// Player 2 uses the same range with x mirrored: -15 becomes 15.
void PlayerSpawner_TwoPlayers::Respawn(int player_number) {
  const bool left = player_number == 1;
  float x = engine::Random::Range(min_spawn_pos.x, max_spawn_pos.x);
  const float y = engine::Random::Range(min_spawn_pos.y, max_spawn_pos.y);
  if (!left) x = -x;
  const engine::Vec3 point{x, y, 0};
  (left ? player_1_new_spawn_pos : player_2_new_spawn_pos) = point.xy();
  if (spawn_particles) world().Instantiate(spawn_particles, point, 0);
  const engine::ObjectTemplate& prefab = left ? player_1_prefab : player_2_prefab;
  engine::GameObject* player = prefab ? world().Instantiate(prefab, point, transform().rotation()) : nullptr;
  if (!player) return;
  (left ? player_1_instance : player_2_instance) = player;
  auto* controller = player->GetComponent<PlayerWeaponController_TwoPlayers>();
  // The new body has a new controller, so the touch dispatcher must be pointed at it or drags
  // would not reach the respawned player.
  if (multi_touch_system) (left ? multi_touch_system->Player_1 : multi_touch_system->Player_2) = controller;
  if (controller && controller->energy_shield) controller->energy_shield->ActivateImmediately();
}

// Only a player on exactly one heart can be pending, since with more a death leads to a respawn.
// Poison and fire count at whatever health is left, freezing only once hp is zero or less.
float PlayerSpawner_TwoPlayers::DeathPendingFor(int player_number) const {
  if (Hearts(player_number) != 1) return 0;
  const engine::GameObject* player = (player_number == 1 ? player_1_instance : player_2_instance).get();
  const PlayerHPD* health = player ? player->GetComponent<PlayerHPD>() : nullptr;
  if (!health || health->isDead) return 0;
  switch (health->current_state) {
    case PlayerHPD::states::poisoned: return kPoisonedWait;
    case PlayerHPD::states::frozen: return health->hp <= 0 ? kFrozenWait : 0;
    case PlayerHPD::states::on_fire: return kBurningWait;
    case PlayerHPD::states::normal: return 0;
  }
  return 0;
}

void PlayerSpawner_TwoPlayers::SlowdownDown() {
  // The touch dispatcher reads this flag and drops both players' drags, so nobody aims during the
  // ending.
  is_game_over = true;
  if (bonus_spawner) bonus_spawner->DestroyHeart();
  const int survivor = is_player_1_dead ? 2 : 1;
  if (const float wait = DeathPendingFor(survivor); wait > 0) {
    // From here AddHeart refuses the survivor a heart, and its death takes the early return in
    // Player_Was_Killed. Time keeps its normal speed on this path.
    Side(survivor).counted_out = true;
    Invoke("ShowGameOverPanel", wait);
    return;
  }
  // Stays in force until ShowGameOverPanel puts the scale back to 1.
  world().time().timeScale = kPlayerSpawnerTwoPlayersSlowMotion;
  Invoke("ShowGameOverPanel", kSlowMotionWait);
}

// Hearts of 0 and 1 give player 2 the win. If both are at zero, as when the survivor's status
// killed it during the wait, nobody wins.
void PlayerSpawner_TwoPlayers::ShowGameOverPanel() {
  world().time().timeScale = 1;
  // The hearts decide: a survivor counted out whose status then wore off has still won.
  const bool one_out = IsOut(1), two_out = IsOut(2);
  engine::GameObject* shown = nullptr;
  if (one_out && !two_out) {
    shown = player_2_win_text.get();
    result_ = kPlayer2Wins;
  } else if (two_out && !one_out) {
    shown = player_1_win_text.get();
    result_ = kPlayer1Wins;
  } else {
    shown = nobody_wins.get();
    result_ = kNobodyWins;
  }
  // Hides the two losing texts as well as showing the chosen one, whatever state they were in.
  for (auto* text : {player_1_win_text.get(), player_2_win_text.get(), nobody_wins.get()}) {
    if (text) text->SetActive(text == shown);
  }
  if (panel) panel->SetActive(false);
  if (pause_game) pause_game->SetActive(false);
  if (game_over) game_over->SetActive(true);
}

// The sign of the velocity names the shooter, so a velocity of exactly zero gives nobody a heart.
void PlayerSpawner_TwoPlayers::AddHeart(float bullet_velocity_x) {
  if (bullet_velocity_x == 0) return;
  // An arrow flying leftwards came from the right player.
  const int gainer = bullet_velocity_x < 0 ? 2 : 1;
  Player p = Side(gainer);
  // The limit is the smaller of kMaxHearts and the icon count: with three icons, a player on three
  // hearts gains nothing.
  if (p.counted_out || p.hearts >= std::min(kMaxHearts, static_cast<int>(p.icons.size()))) return;
  ++p.hearts;
  ShowHeartIcons(p);
  if (p.last_heart_blink) {
    p.last_heart_blink->SetEnabled(false);
    // The blink can stop with the icon at any size, so its scale is put back to full.
    if (!p.icons.empty() && p.icons[0]) p.icons[0]->transform().SetLocalScale({1, 1, 1});
  }
}

}  // namespace game
