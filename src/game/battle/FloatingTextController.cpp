/*
 * Keeps static copies of the popup templates and a reference to the canvas, and turns text
 * requests into instances under that canvas. Initialize and GetCanvas have to run before the first
 * popup: without a template or a canvas Place returns null and nothing appears. Texts with a world
 * position go through PlaceAt, which adds the conversion to a screen point, while the money text
 * uses Place directly and stays where its template puts it.
 */
#include "game/battle/FloatingTextController.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/battle/FloatingText.hpp"

namespace game {
namespace {
engine::ObjectTemplate Load(engine::World& world, const char* path) {
  const engine::ObjectTemplate* tmpl = world.resources().FindTemplate(path);
  // A path that is not found gives an empty template, which Place turns down later.
  return tmpl ? *tmpl : engine::ObjectTemplate();
}
}  // namespace

void FloatingTextController::Initialize(engine::World& world) {
  if (initialized_) return;
  // Set before the loading, so a template that was not found is not looked up again by a later
  // call.
  initialized_ = true;
  popupText = Load(world, "Prefabs/PopupTextParent");
  popup_headshot_2 = Load(world, "Prefabs/PopupHeadShot_2");
  popup_money = Load(world, "Prefabs/PopupMoney");
  popup_text = Load(world, "Prefabs/PopupText");
}

// Has no guard like Initialize: a repeated call looks the canvas up again in the given world.
void FloatingTextController::GetCanvas(engine::World& world) { canvas = world.Find("Canvas"); }

engine::GameObject* FloatingTextController::Place(engine::World& world, const engine::ObjectTemplate& tmpl,
                                                  const std::string& text) {
  if (!tmpl || !canvas) return nullptr;
  engine::GameObject* made = world.Instantiate(tmpl, &canvas->transform());
  if (!made) return nullptr;
  if (auto* floating = made->GetComponentInChildren<game::FloatingText>(true)) floating->SetText(text);
  return made;
}

void FloatingTextController::PlaceAt(engine::World& world, const engine::ObjectTemplate& tmpl,
                                     const std::string& text, engine::Vec2 pos) {
  engine::GameObject* made = Place(world, tmpl, text);
  engine::Camera* camera = engine::Camera::Main(world);
  // Without a main camera the text has already been made and stays at its template's place.
  if (!made || !camera) return;
  if (auto* rect = made->GetComponent<engine::RectTransform>()) {
    rect->SetScreenPosition(camera->WorldToScreenPoint(pos));
  }
}

void FloatingTextController::CreateFloatingText(engine::World& world, const std::string& text, engine::Vec2 pos) {
  PlaceAt(world, popupText, text, pos);
}

void FloatingTextController::CreateFloatingText(engine::World& world, const std::string& text,
                                                engine::GameObject& location) {
  PlaceAt(world, popupText, text, location.transform().position().xy());
}

void FloatingTextController::CreateFloatingHeadshot(engine::World& world, const std::string& text, engine::Vec2 pos) {
  PlaceAt(world, popup_headshot_2, text, pos);
}

void FloatingTextController::FloatingText(engine::World& world, const std::string& text, engine::Vec2 pos) {
  PlaceAt(world, popup_text, text, pos);
}

void FloatingTextController::FloatingMoneyText(engine::World& world, const std::string& text) {
  Place(world, popup_money, text);
}

}  // namespace game
