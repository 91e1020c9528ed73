/*
 * Builds the title screen: two objects that carry the start-up components, then a canvas with the
 * name, a tagline and a loading bar. The bar measures no real loading; it is a timed tween as long
 * as Init_Controller's pause, so it follows that constant when it changes.
 */
#include "content/scenes/init_scene.hpp"

#include "content/scenes/shell_objects.hpp"
#include "content/scenes/shell_ui.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/shell/Init_Controller.hpp"
#include "game/shell/Kesto_Notification.hpp"

namespace content {

void BuildInitScene(engine::World& world) {
  AddShellScene(world);
  world.CreateObject("Init_Controller").AddComponent<game::Init_Controller>();
  world.CreateObject("Kesto_Notification").AddComponent<game::Kesto_Notification>();

  engine::GameObject& canvas = ui::AddCanvas(world, "Canvas", 0);
  AddTitle(world, canvas, "Title", At({0, 170}, {1600, 220}), "Fletchmoor 2", 170);
  AddTitle(world, canvas, "Tagline", At({0, 30}, {1400, 90}), "Archery battles", 60);

  // The bar fills over the pause itself, on real time as the pause runs.
  engine::GameObject& bar = ui::AddBoard(world, canvas, "LoadingBar", Anchored({0.5f, 0}, {0, 250}, {900, 70}),
                                         kBoardColor)
                                .gameObject();
  engine::Image& fill = ui::AddRect(world, bar, "LoadingFill", Inset({-64, -32}),
                                    engine::Color::Rgb(246, 196, 60));
  // With a horizontal fill, fillAmount is the share of the width shown, so 0 is empty and 0.5 is
  // half the bar.
  fill.fillMethod = engine::FillMethod::kHorizontal;
  fill.fillAmount = 0;
  engine::TweenFillAmount(world, fill, 1, game::Init_Controller::kPauseSeconds).SetUseRealTime();
  AddTitle(world, canvas, "Loading", Anchored({0.5f, 0}, {0, 340}, {600, 70}), "Loading...", 44);
}

}  // namespace content
