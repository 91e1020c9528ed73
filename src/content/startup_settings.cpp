#include "content/startup_settings.hpp"

#include "engine/storage/player_prefs.hpp"
#include "game/state/GlobalVariables.hpp"

namespace content {
namespace {
using engine::PlayerPrefs;
using game::GlobalVariables;

void WriteDefault(const char* key, int value) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
}
}  // namespace

void LoadStartupSettings() {
  if (GlobalVariables::is_first_launch) return;
  WriteDefault("tutorial_is_completed", 0);
  WriteDefault("player_potision", 1);
  WriteDefault("sound", 1);
  WriteDefault("music", 1);
  GlobalVariables::tutorial_is_completed = GlobalVariables::GetBool("tutorial_is_completed");
  GlobalVariables::player_potision = GlobalVariables::GetBool("player_potision");
  GlobalVariables::sound = GlobalVariables::GetBool("sound");
  GlobalVariables::music = GlobalVariables::GetBool("music");
  GlobalVariables::is_first_launch = true;
}

}  // namespace content
