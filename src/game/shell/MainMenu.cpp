/*
 * Moves the personalised-adverts choice between the stored key, the consent flag in Status_Scene
 * and the switch. Start copies the key to the flag, opening the pop-up copies the flag to the
 * switch, and submitting writes the switch to both.
 */
#include "game/shell/MainMenu.hpp"

#include "engine/core/world.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/shell/Status_Scene.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;
// Stored inverted: 0 allows personalised adverts, 1 refuses them.
constexpr const char* kConsentKey = "visiblToggleAdMob";
}  // namespace

void MainMenu::StartVisible_toggle_AdMob() {
  if (PlayerPrefs::HasKey(kConsentKey)) {
    Status_Scene::Inst.SetAcces_GDPR(PlayerPrefs::GetInt(kConsentKey) == 0);
  }
}

void MainMenu::OpenPrivacyPreferences() {
  // The consent flag holds the stored answer (or consent, for a player never asked).
  if (toggle_AdMob) toggle_AdMob->SetIsOnWithoutNotify(Status_Scene::Inst.GetAcces_GDPR());
  if (Privacy_preferences) Privacy_preferences->SetActive(true);
}

void MainMenu::SubmitButton() {
  // A missing switch counts as a refusal, so 1 is stored.
  const bool personalised = toggle_AdMob && toggle_AdMob->isOn();
  PlayerPrefs::SetInt(kConsentKey, personalised ? 0 : 1);
  Status_Scene::Inst.SetAcces_GDPR(personalised);
}

void MainMenu::OpenPrivacePolicy() {
  world().System<engine::Services>().device().OpenUrl(privacy_policy_url);
}

}  // namespace game
