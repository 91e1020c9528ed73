#pragma once
// Loads scenes for the rest of the game, optionally behind an interstitial advert. One object for
// the whole run.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace game {

class Kesto_ScenesLoader : public engine::Component {
 public:
  static inline engine::Ref<Kesto_ScenesLoader> Instance;

  // The last scene loaded through this loader.
  std::string Priv_NameScene;

  void Awake() override;

  // Resumes the game's time and opens the scene; with `statusShowInter` an interstitial advert
  // is shown first. The advert returns at once and plays over the new scene.
  void Load_Scene(const std::string& scene_name, bool statusShowInter);
  void Forced_LoadScene(const std::string& name_sceneForLoad);
};

}  // namespace game
