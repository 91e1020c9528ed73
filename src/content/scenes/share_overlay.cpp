#include "content/scenes/share_overlay.hpp"

#include "content/links.hpp"
#include "content/scenes/shell_ui.hpp"
#include "content/tuning/shell_tuning.hpp"
#include "content/ui/ui_kit.hpp"

namespace content {
namespace {
using engine::GameObject;

// Over the pop-ups, under the advert overlay.
constexpr int kShareOrder = 40;
constexpr engine::Color kRibbon = engine::Color::Rgb(44, 30, 20, 0.92f);
constexpr engine::Color kShareOverlayGold = engine::Color::Rgb(255, 214, 110);
constexpr float kNoticeHeight = 64;
}  // namespace

game::My_NativeShare& AddShareOverlay(engine::World& world) {
  GameObject& canvas = ui::AddCanvas(world, "ShareCanvas", kShareOrder);
  auto& share = canvas.AddComponent<game::My_NativeShare>();
  share.store_link = kShortStoreUrl;
  share.screenshot_file = tuning::kShareScreenshotFile;
  share.notice_seconds = tuning::kShareNoticeSeconds;

  // A ribbon along the bottom: the game's name and where to find it.
  GameObject& watermark =
      ui::AddRect(world, canvas, "Watermark", Anchored({0.5f, 0}, {0, 60}, {4000, 120}), kRibbon)
          .gameObject();
  watermark.GetComponent<engine::Image>()->raycastTarget = false;
  ui::AddLabel(world, watermark, "WatermarkTitle", Anchored({0.5f, 0.5f}, {-330, 0}, {560, 100}),
               "Fletchmoor 2", 64, engine::TextAnchor::kMiddleRight, kShareOverlayGold)
      .raycastTarget = false;
  engine::Text& link = ui::AddLabel(world, watermark, "WatermarkLink",
                                    Anchored({0.5f, 0.5f}, {30, 0}, {900, 100}, {0, 0.5f}),
                                    kShortStoreUrl, 44, engine::TextAnchor::kMiddleLeft);
  link.raycastTarget = false;
  link.wrap = false;
  watermark.SetActive(false);
  share.watermark = &watermark;

  // A strip along the top edge, above the tallest pop-up's board, so it never hides a pop-up's
  // title or buttons; one line fits a 4:3 screen.
  engine::Image& notice = ui::AddRect(world, canvas, "ShareNotice",
                                      Anchored({0.5f, 1}, {0, -kNoticeHeight / 2}, {4000, kNoticeHeight}), kRibbon);
  notice.raycastTarget = false;
  engine::Text& text = ui::AddLabel(world, notice.gameObject(), "ShareNoticeText", ui::Fill(), "", 36);
  text.raycastTarget = false;
  text.wrap = false;
  share.notice_text = &text;
  notice.gameObject().SetActive(false);
  share.notice = &notice.gameObject();
  return share;
}

}  // namespace content
