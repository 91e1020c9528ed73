/*
 * Defines the one shared instance and reads its consent flag from the store, where a value other
 * than 0 refuses.
 */
#include "game/shell/Status_Scene.hpp"

#include "engine/storage/player_prefs.hpp"

namespace game::Assets::All_Scripts {

Status_Scene Status_Scene::Inst;

void Status_Scene::Inspection_dataToglesGDPR() {
  using engine::PlayerPrefs;
  Admob_statusGDPR = !PlayerPrefs::HasKey("visiblToggleAdMob") || PlayerPrefs::GetInt("visiblToggleAdMob") == 0;
}

}  // namespace game::Assets::All_Scripts
