/*
 * Puts a message strip on a canvas of its own in the frames where a preferences store exists but
 * is not persistent. The per-frame check builds the objects the first time they are needed, keeps
 * a reference to the root and from then on just switches that root on or off. While the store
 * stays persistent, nothing is created.
 */
#include "engine/ui/save_notice_view.hpp"

#include "engine/core/world.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {
// Over the game's canvases, under the advert overlay.
constexpr int kNoticeOrder = 9000;
}  // namespace

void SaveNoticeView::Build() {
  GameObject& root = world_.CreateObject(kRoot);
  world_.DontDestroyOnLoad(root);
  root.AddComponent<Canvas>().sortingOrder = kNoticeOrder;
  GameObject& strip = world_.CreateObject("SaveNoticeStrip", &root.transform());
  auto& strip_rect = strip.AddComponent<RectTransform>();
  // Along the bottom edge, below the menu's buttons and clear of the battle's score.
  strip_rect.anchorMin = strip_rect.anchorMax = {0.5f, 0};
  strip_rect.pivot = {0.5f, 0};
  strip_rect.sizeDelta = {900, 36};
  auto& shade = strip.AddComponent<Image>();
  shade.color = Color{0.35f, 0.05f, 0.04f, 0.8f};
  shade.raycastTarget = false;
  GameObject& label = world_.CreateObject(kText, &strip.transform());
  auto& label_rect = label.AddComponent<RectTransform>();
  // Anchors on opposite corners with a zero sizeDelta give the label exactly the strip's size.
  label_rect.anchorMin = {0, 0};
  label_rect.anchorMax = {1, 1};
  label_rect.sizeDelta = {0, 0};
  auto& text = label.AddComponent<Text>();
  text.text = kMessage;
  text.fontSize = 24;
  text.color = Color::Rgb(250, 246, 236);
  text.alignment = TextAnchor::kMiddleCenter;
  text.raycastTarget = false;
  root_ = &root;
}

void SaveNoticeView::BeginFrame() {
  const PrefsStore* store = PlayerPrefs::store();
  // Without a store there is nothing to report, so the strip stays hidden.
  const bool shown = store != nullptr && !store->persistent();
  if (shown && !root_) Build();
  if (root_) root_->SetActive(shown);
}

}  // namespace engine
