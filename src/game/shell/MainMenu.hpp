#pragma once
// The main menu's privacy preferences: the personalised-adverts switch, its submit button and the
// maker's privacy-policy page.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

class MainMenu : public engine::Component {
 public:
  static inline engine::Ref<MainMenu> Instance;

  engine::Ref<engine::Toggle> toggle_AdMob;
  // The privacy preferences pop-up.
  engine::Ref<engine::GameObject> Privacy_preferences;
  // The maker's privacy-policy page, the one the consent screen opens.
  std::string privacy_policy_url;

  void Awake() override { Instance = this; }
  void Start() override { StartVisible_toggle_AdMob(); }

  // Takes the consent from "visiblToggleAdMob" when the player has answered.
  void StartVisible_toggle_AdMob();
  // Opens the pop-up with the switch showing the choice stored.
  void OpenPrivacyPreferences();
  // Stores the switch: on allows personalised adverts.
  void SubmitButton();
  void OpenPrivacePolicy();
};

}  // namespace game
