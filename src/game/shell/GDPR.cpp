/*
 * Settles the advert consent and then loads the next scene. Start follows a stored "gdpr" value if
 * there is one, and otherwise compares the device's region with the list. The buttons, and Start
 * itself for an unlisted region, end in Settle, which saves the choice and loads the scene.
 */
#include "game/shell/GDPR.hpp"

#include "engine/core/world.hpp"
#include "engine/services/services.hpp"
#include "engine/storage/player_prefs.hpp"
#include "game/shell/Status_Scene.hpp"

namespace game {
namespace {
using engine::PlayerPrefs;
constexpr const char* kNextScene = "InitScene";
}  // namespace

void GDPR::Start() {
  Status_Scene::Inst.Inspection_dataToglesGDPR();
  ShowPanel(false);
  is_player_in_EU = false;
  const std::string region = world().System<engine::Services>().device().Region();
  // "gdpr" 0 means the question was put and never answered: the game was closed on the panel.
  if (PlayerPrefs::HasKey("gdpr")) {
    if (PlayerPrefs::GetInt("gdpr") != 0) {
      world().LoadScene(kNextScene);
    } else {
      ShowPanel(true);
    }
    return;
  }
  for (const std::string& country : Contry_EU) {
    if (region == country) {
      PlayerPrefs::SetInt("gdpr", 0);
      ShowPanel(true);
      is_player_in_EU = true;
      return;
    }
  }
  // An unlisted region, an empty one included, counts as consent without the panel being shown.
  YesButton();
}

void GDPR::YesButton() { Settle(true); }

void GDPR::NoButton() { Settle(false); }

// Without a toggle this counts as No.
void GDPR::SubmitButton() { Settle(toggle_AdMob && toggle_AdMob->isOn()); }

void GDPR::OpenPrivacePolicy() { world().System<engine::Services>().device().OpenUrl(privacy_policy_url); }

void GDPR::Settle(bool personalised_adverts) {
  // The stored value is inverted: consent writes 0, refusal 1.
  PlayerPrefs::SetInt("visiblToggleAdMob", personalised_adverts ? 0 : 1);
  Status_Scene::Inst.SetAcces_GDPR(personalised_adverts);
  PlayerPrefs::SetInt("gdpr", 1);
  world().LoadScene(kNextScene);
}

void GDPR::ShowPanel(bool shown) {
  if (GDPR_Panel) GDPR_Panel->SetActive(shown);
}

}  // namespace game
