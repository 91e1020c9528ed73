/*
 * Makes the short texts that pop up in battle and registers them under the resource paths given
 * below. A PopupLook sets the size, colour, rise and placement, and PopupTemplate turns it into a
 * root that moves with a label stretched inside it. A tween on the root lifts and fades the text,
 * while FloatingText receives the label and the same life time.
 */
#include "content/templates/floating_text_templates.hpp"

#include <memory>

#include "content/art/palette.hpp"
#include "content/tuning/battle_tuning.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/FloatingText.hpp"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;

struct PopupLook {
  const char* name;
  float font_size;  // reference pixels
  Color color;
  float rise;       // reference pixels over the life time
  // Coin texts sit under the coin counter instead of over the battlefield.
  bool at_coin_counter = false;
};

engine::ObjectTemplate PopupTemplate(PopupLook look) {
  return [look](engine::World& w) -> GameObject& {
    GameObject& root = w.CreateObject(look.name);
    auto& rect = root.AddComponent<engine::RectTransform>();
    // The height follows the font: size 64 gives a box 102.4 high.
    rect.sizeDelta = {600, look.font_size * 1.6f};
    if (look.at_coin_counter) {
      // Both anchors at the top right corner keep the offset constant at any screen size.
      rect.anchorMin = rect.anchorMax = {1, 1};
      rect.anchoredPosition = {-260, -150};
    }
    GameObject& label = w.CreateObject("text", &root.transform());
    auto& label_rect = label.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with zero extra size make the label fill the root's rectangle.
    label_rect.anchorMin = {0, 0};
    label_rect.anchorMax = {1, 1};
    label_rect.sizeDelta = {0, 0};
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = look.font_size;
    text.color = look.color;
    text.alignment = engine::TextAnchor::kMiddleCenter;
    text.raycastTarget = false;
    ui::OverScene(text);
    auto& floating = root.AddComponent<game::FloatingText>();
    floating.damageText = &text;
    floating.life_time = tuning::kFloatingTextLifetime;
    // Rises from wherever it is placed, fading out over its last third.
    auto start = std::make_shared<engine::Vec2>();
    engine::RectTransform* r = &rect;
    engine::Text* t = &text;
    const Color base = look.color;
    w.tweens().Custom(root, tuning::kFloatingTextLifetime, [r, start] { *start = r->anchoredPosition; },
                      [r, t, start, base, rise = look.rise](float e) {
                        r->anchoredPosition = *start + engine::Vec2{0, rise * e};
                        // Opacity stays full until 0.66, then falls evenly: at 0.83 it is 0.17 /
                        // 0.34 = 0.5, and at 1 it is zero.
                        const float fade = e < 0.66f ? 1.0f : (1.0f - e) / 0.34f;
                        t->color = Color{base.r, base.g, base.b, base.a * fade};
                      });
    return root;
  };
}
}  // namespace

void RegisterFloatingTextTemplates(engine::Resources& resources) {
  resources.RegisterTemplate("Prefabs/PopupTextParent", PopupTemplate({"PopupTextParent", 64, palette::kFletchWhite, 140}));
  resources.RegisterTemplate("Prefabs/PopupHeadShot_2", PopupTemplate({"PopupHeadShot_2", 72, palette::kGold, 160}));
  // The trailing true places this one under the coin counter; the others keep the default.
  resources.RegisterTemplate("Prefabs/PopupMoney", PopupTemplate({"PopupMoney", 56, palette::kGold, 90, true}));
  resources.RegisterTemplate("Prefabs/PopupText", PopupTemplate({"PopupText", 56, palette::kFletchWhite, 120}));
}

}  // namespace content
