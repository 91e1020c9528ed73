#pragma once
// The battle's pause menu: the back key and a lost focus pause; the panel switches sound and
// music for this run, changes the background, restarts the battle or leaves it.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/vector_sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class PauseGame : public engine::Component {
 public:
  static inline engine::Ref<PauseGame> instance;

  engine::Ref<engine::GameObject> pause_panel;
  engine::Ref<engine::GameObject> Shading;
  engine::Ref<engine::GameObject> score_text;
  engine::Ref<engine::GameObject> pause_button;
  bool isPaused = false;
  engine::Ref<engine::Image> sound_img;
  std::shared_ptr<const engine::VectorSprite> sound_on, sound_off;
  engine::Ref<engine::Image> music_img;
  std::shared_ptr<const engine::VectorSprite> music_on, music_off;
  engine::Ref<engine::Text> background_text;

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  void Pause();
  void Sound();
  void Music();
  void ChangeBackGround();
  void Reload();
  void Exit();
  void Exit2();
  void ReloadTwoPlayer();
  void ExitTwoPlayer();
  void SetBackgroundText();
  void SwitchSetting();

 private:
  // Every way out: saves the weapon stocks (the battle's), restores time, shows an interstitial
  // and loads.
  void Leave(const char* scene, bool save_weapons = true);
};

}  // namespace game
