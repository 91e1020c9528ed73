/*
 * Scene changes pass through one surviving object: Load_Scene records the target in Status_Scene,
 * may ask for an advert, then hands over to Forced_LoadScene, which notes the name and opens the
 * scene.
 */
#include "game/shell/Kesto_ScenesLoader.hpp"

#include "engine/services/services.hpp"
#include "game/shell/KeepFirstInstance.hpp"
#include "game/shell/Status_Scene.hpp"

namespace game {

void Kesto_ScenesLoader::Awake() { KeepFirstInstance(*this, Instance); }

void Kesto_ScenesLoader::Load_Scene(const std::string& scene_name, bool statusShowInter) {
  // A scene opened from a paused game would otherwise begin frozen at time scale 0.
  world().time().timeScale = 1;
  Status_Scene& status = Status_Scene::Inst;
  status.scene_forLoad = scene_name;
  if (statusShowInter) {
    if (scene_name == "MainMenu" && status.ADS_first_enter) status.ADS_first_enter = false;
    world().System<engine::Services>().adverts().ShowInterstitial();
  }
  Forced_LoadScene(status.scene_forLoad);
}

void Kesto_ScenesLoader::Forced_LoadScene(const std::string& name_sceneForLoad) {
  Priv_NameScene = name_sceneForLoad;
  world().LoadScene(name_sceneForLoad);
}

}  // namespace game
