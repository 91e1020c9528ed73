/*
 * Puts a consent question on a canvas that also carries the GDPR component, which takes all the
 * answers. The component is given the panel, the check box and the policy address, and each button
 * press calls one of its methods along with the shared click sound.
 */
#include "content/scenes/consent_scene.hpp"

#include "content/links.hpp"
#include "content/scenes/shell_objects.hpp"
#include "content/scenes/shell_ui.hpp"
#include "game/shell/GDPR.hpp"

namespace content {
namespace {
using engine::Ref;

constexpr const char* kQuestion =
    "Fletchmoor 2 is free thanks to adverts. May our advertising partners use data from this "
    "device to show you adverts that suit you? You will see adverts either way.";
}  // namespace

void BuildConsent(engine::World& world) {
  AddShellScene(world);
  Ref<game::ButtonSound> sound = &AddButtonSound(world);

  engine::GameObject& canvas = ui::AddCanvas(world, "Canvas", 0);
  auto& gdpr = canvas.AddComponent<game::GDPR>();
  gdpr.privacy_policy_url = kPrivacyPolicyUrl;
  // Presses come long after this function has returned, so each handler keeps its own copy of this
  // Ref and tests it first; once the component is gone a press does nothing.
  Ref<game::GDPR> consent = &gdpr;

  Popup popup = AddPopup(world, canvas, "GDPR_Panel", {1320, 800}, "Your privacy");
  gdpr.GDPR_Panel = &popup.panel;
  engine::GameObject& board = popup.board;
  engine::Text& question = ui::AddLabel(world, board, "Question", At({0, 150}, {1180, 220}), kQuestion, 38);
  question.wrap = true;
  engine::Toggle& toggle = AddCheckBox(world, board, "PersonalisedAds", At({-130, 0}, {860, 100}),
                                       "Personalised adverts");
  // The box starts ticked. Setting it without notifying keeps this from passing for a change made
  // by the player.
  toggle.SetIsOnWithoutNotify(true);
  gdpr.toggle_AdMob = &toggle;
  ui::AddButton(world, board, "Submit", At({400, 0}, {280, 110}), "Submit",
                WithClick(sound, [consent] { if (consent) consent->SubmitButton(); }), Look(kWoodButton));
  ui::AddButton(world, board, "Yes", At({-230, -170}, {400, 130}), "Yes",
                WithClick(sound, [consent] { if (consent) consent->YesButton(); }), Look(kPlayColor, 56));
  ui::AddButton(world, board, "No", At({230, -170}, {400, 130}), "No",
                WithClick(sound, [consent] { if (consent) consent->NoButton(); }), Look(kRefuseColor, 56));
  // Anchored to the middle of the board's bottom edge, so it keeps its distance from that edge if
  // the board's height changes.
  ui::AddButton(world, board, "PrivacyPolicy", Anchored({0.5f, 0}, {0, 105}, {420, 80}),
                "Privacy policy", WithClick(sound, [consent] { if (consent) consent->OpenPrivacePolicy(); }),
                Look(kBoardColor, 38, engine::Color::Rgb(255, 220, 140)));
}

}  // namespace content
