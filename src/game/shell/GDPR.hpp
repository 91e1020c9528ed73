#pragma once
// The consent screen of the first scene: asks about personalised adverts where the player's
// country requires it, and moves on to the start-up scene once the question is settled.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

class GDPR : public engine::Component {
 public:
  engine::Ref<engine::GameObject> GDPR_Panel;
  engine::Ref<engine::Toggle> toggle_AdMob;
  bool is_player_in_EU = false;
  // Region codes where the question must be asked, compared exactly.
  std::vector<std::string> Contry_EU = {"AT", "BE", "BG", "HU", "GB", "GR", "DE", "DK", "IT", "IE",
                                        "ES", "CY", "LU", "LV", "LT", "MT", "NL", "PT", "PL", "RO",
                                        "SI", "SK", "FR", "FI", "HR", "CZ", "SE", "EE"};
  // The maker's privacy-policy page.
  std::string privacy_policy_url;

  void Start() override;

  void YesButton();
  void NoButton();
  // As Yes with the switch on, as No with it off.
  void SubmitButton();
  void OpenPrivacePolicy();

 private:
  void Settle(bool personalised_adverts);
  void ShowPanel(bool shown);
};

}  // namespace game
