/*
 * Passes the first-run aiming tip setting and the number of background pictures to the game's
 * settings loader.
 */
#include "content/startup_settings.hpp"

#include "content/art/landscape_art.hpp"
#include "content/tuning/shell_tuning.hpp"
#include "game/shell/GameSettings.hpp"

namespace content {

void LoadStartupSettings() {
  game::GameSettings::LoadSettings(tuning::kFirstRunAimingTip, static_cast<int>(art::BackgroundPictures().size()));
}

}  // namespace content
