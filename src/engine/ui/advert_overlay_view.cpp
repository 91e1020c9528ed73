/*
 * Asks the advert service each frame whether an advert is up, and turns the answer into a frozen
 * world, withheld input and a covering panel. BeginFrame drives everything: it builds the objects
 * when the first advert appears, then only switches them on and off and refreshes their texts. The
 * close button changes nothing here itself; it tells the service, and the panel goes once a later
 * BeginFrame finds no overlay.
 */
#include "engine/ui/advert_overlay_view.hpp"

#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/services/desktop_adverts.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {
// Above every game canvas.
constexpr int kOverlayOrder = 10000;
constexpr Color kShadeColor{0.05f, 0.05f, 0.08f, 0.92f};
// Light letters on the near-black shade and on the red close button.
constexpr Color kInk = Color::Rgb(245, 240, 228);

// Both anchors sit on one point, so sizeDelta is the element's whole size and not an addition to a
// stretched one.
RectTransform& Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size) {
  auto& rect = o.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

Text& Label(World& world, GameObject& parent, const char* name, float size, Vec2 position, Vec2 box) {
  GameObject& o = world.CreateObject(name, &parent.transform());
  Place(o, {0.5f, 0.5f}, position, box);
  auto& text = o.AddComponent<Text>();
  text.fontSize = size;
  text.alignment = TextAnchor::kMiddleCenter;
  text.color = kInk;
  // Presses pass through the letters to the shade or the close button behind them.
  text.raycastTarget = false;
  return text;
}
}  // namespace

void AdvertOverlayView::Build() {
  GameObject& root = world_.CreateObject(kRoot);
  // Keeps the panel through a scene change, so an advert that spans one stays on screen.
  world_.DontDestroyOnLoad(root);
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kOverlayOrder;
  canvas.covers = true;
  root.AddComponent<Panel>();
  GameObject& shade = world_.CreateObject("AdvertShade", &root.transform());
  auto& shade_rect = shade.AddComponent<RectTransform>();
  // Anchors in opposite corners with a zero sizeDelta stretch the shade to its parent's size on
  // any aspect ratio.
  shade_rect.anchorMin = {0, 0};
  shade_rect.anchorMax = {1, 1};
  shade_rect.sizeDelta = {0, 0};
  shade.AddComponent<Image>().color = kShadeColor;  // catches every press
  title_ = &Label(world_, shade, "AdvertTitle", 72, {0, 120}, {1600, 140});
  countdown_ = &Label(world_, shade, "AdvertCountdown", 54, {0, -20}, {1200, 100});
  GameObject& close = world_.CreateObject(kCloseButton, &shade.transform());
  Place(close, {1, 1}, {-130, -110}, {180, 120});
  close.AddComponent<Image>().color = Color::Rgb(176, 48, 40);
  close_ = &close.AddComponent<Button>();
  close_->onClick.Add(this, [this] {
    if (adverts_) adverts_->Close();
  });
  close_label_ = &Label(world_, close, "AdvertCloseLabel", 48, {0, 0}, {180, 120});
  root_ = &root;
}

void AdvertOverlayView::BeginFrame() {
  if (!adverts_) return;
  const auto overlay = adverts_->Overlay();
  // The game under an advert stands still and hears nothing, and goes on as it was afterwards.
  world_.time().frozen = overlay.has_value();
  if (!overlay) {
    // No objects exist until the first advert has been shown.
    if (root_) root_->SetActive(false);
    return;
  }
  // Asked for again on each frame the advert is up, unlike the frozen flag, which is set either
  // way above.
  world_.System<Input>().WithholdFromScene();
  if (!root_) Build();
  root_->SetActive(true);
  title_->text = overlay->title;
  // Rounded up, so 4.2 seconds left reads 5 and 0.3 still reads 1; the final text appears only
  // when no time is left.
  const int seconds = static_cast<int>(std::ceil(overlay->seconds_left));
  const bool rewarded = overlay->kind == AdvertKind::kRewarded;
  countdown_->text = seconds > 0 ? (rewarded ? "Reward in " : "Close in ") + std::to_string(seconds)
                                 : (rewarded ? "Reward earned" : "");
  close_label_->text = "Close";
  close_->SetInteractable(overlay->close_enabled);
}

}  // namespace engine
