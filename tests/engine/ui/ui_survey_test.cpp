/*
 * Checks what a survey of the UI reports: the pixel rects of controls, the names of open panels
 * and the texts a player could read. Each test builds a scene, takes one survey without ticking
 * the world and compares the whole result, order included. Panels and texts follow different rules
 * for visibility, and the tests pin down that difference.
 */
#include "engine/ui/ui_survey.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/text.hpp"
#include "ui_test_support.hpp"

namespace engine {
namespace {

using fixtures::UiScene;

UiSurvey Survey(UiScene& scene) {
  return SurveyUi(scene.world.System<EventSystem>());
}

// The box spans x from 200 to 400 and y from -250 to -150 around the centre. With y turned to
// point down, its top edge is 150 units below the centre: 384 + 150 x 0.711 = 490.7 pixels.
TEST(UiSurvey, ControlRectsAreScreenPixelsTopLeftOrigin) {
  UiScene scene({1024, 768});
  Image& face = scene.Box("Play", {300, -200}, {200, 100}, {1, 1, 1, 1});
  face.gameObject().AddComponent<Button>();
  const UiSurvey survey = Survey(scene);
  ASSERT_EQ(survey.controls.size(), 1u);
  const Rect r = survey.controls[0].pixels;
  const float s = 768.0f / 1080;  // pixels per reference unit
  EXPECT_NEAR(r.min.x, 512 + 200 * s, 0.01);
  EXPECT_NEAR(r.min.y, 384 + 150 * s, 0.01);
  EXPECT_NEAR(r.Width(), 200 * s, 0.01);
  EXPECT_NEAR(r.Height(), 100 * s, 0.01);
}

TEST(UiSurvey, PanelsAreActiveMarkedObjectsUnderEnabledCanvases) {
  UiScene scene;
  // The return type is written out because a lambda would otherwise deduce a plain GameObject and
  // try to return a copy.
  auto panel = [&](const char* name, GameObject* parent = nullptr) -> GameObject& {
    GameObject& o = scene.Element(name, {0, 0}, {400, 400}, parent).gameObject();
    o.AddComponent<Panel>();
    return o;
  };
  GameObject& pause = panel("Pause");
  // Nested open panels are both reported, the parent before the child.
  panel("Confirm", &pause);
  GameObject& shop = panel("Shop");
  panel("Prices", &shop);
  // Switching off the parent must take "Prices" out as well, though that object itself was never
  // switched off.
  shop.SetActive(false);
  // Panels are about being open: a fade-in that has not started yet still counts.
  panel("Fading").AddComponent<CanvasGroup>().alpha = 0;
  Canvas& off = scene.AddCanvas("Off");
  panel("Hidden", &off.gameObject());
  off.SetEnabled(false);

  EXPECT_EQ(Survey(scene).panels, (std::vector<std::string>{"Pause", "Confirm", "Fading"}));
}

// Each text between the first and the last fails for a single reason, so a broken rule shows up by
// name. "Coins" comes last to show that the survey carries on after the ones it skips.
TEST(UiSurvey, TextsAreTheOnesOnScreenWithSomethingToShow) {
  UiScene scene;
  auto text = [&](const char* name, const char* content, Vec2 position = {0, 0}) -> Text& {
    Text& t = scene.Element(name, position, {300, 80}).gameObject().AddComponent<Text>();
    t.text = content;
    return t;
  };
  text("Score", "12");
  text("Empty", "");
  text("Clear", "x").color.a = 0;
  text("Off", "x").SetEnabled(false);
  // 2000 units up is far beyond the 540 from the centre to the top of the screen.
  text("Away", "x", {0, 2000});
  // Unlike a panel, a text whose group is fully faded is left out, because nobody can read it.
  text("Faded", "x").gameObject().AddComponent<CanvasGroup>().alpha = 0;
  text("Coins", "350");

  std::vector<std::string> seen;
  for (const Text* t : Survey(scene).texts) seen.push_back(t->gameObject().name + "=" + t->text);
  EXPECT_EQ(seen, (std::vector<std::string>{"Score=12", "Coins=350"}));
}

}  // namespace
}  // namespace engine
