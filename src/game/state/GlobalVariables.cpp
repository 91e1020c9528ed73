/*
 * Keeps booleans in the player preferences as the integers 1 and 0, because the store is used
 * through integers here.
 */
#include "game/state/GlobalVariables.hpp"

#include "engine/storage/player_prefs.hpp"

namespace game {

bool GlobalVariables::GetBool(std::string_view key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

void GlobalVariables::SetBool(std::string_view key, bool state) {
  engine::PlayerPrefs::SetInt(key, state ? 1 : 0);
}

}  // namespace game
