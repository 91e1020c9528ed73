#include "game/shell/Init_Controller.hpp"

#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/state/GlobalVariables.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;
}  // namespace

void Init_Controller::Awake() {
  if (!PlayerPrefs::HasKey("invitation")) {
    PlayerPrefs::SetInt("invitation", 1);
    // The switch starts on; the settings loaded at start-up may have read the missing key as off.
    GlobalVariables::invitation = true;
  } else {
    GlobalVariables::invitation = PlayerPrefs::GetInt("invitation") == 1;
  }
}

void Init_Controller::Start() { StartRoutine("OpenMainMenu", OpenMainMenu()); }

engine::Routine Init_Controller::OpenMainMenu() {
  co_await engine::WaitRealSeconds{kPauseSeconds};
  world().LoadScene("level0");
}

}  // namespace game
