/*
 * Builds interface tweens on the world's tween service. The two custom ones pass it a pair of
 * callbacks, one storing the start value and one blending from it to the target.
 */
#include "engine/ui/ui_tweens.hpp"

#include <memory>

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

Tween& TweenAnchoredPosition(World& world, RectTransform& rect, Vec2 to, float duration) {
  // Both callbacks outlive this call and must see the same start value, so it lives on the heap,
  // shared by their copies of the pointer.
  auto from = std::make_shared<Vec2>();
  Ref<RectTransform> target(&rect);
  return world.tweens().Custom(
      rect.gameObject(), duration,
      [target, from] {
        if (target) *from = target->anchoredPosition;
      },
      [target, from, to](float e) {
        if (target) target->SetAnchoredPosition(Vec2::Lerp(*from, to, e));
      });
}

Tween& TweenFillAmount(World& world, Image& image, float to, float duration) {
  auto from = std::make_shared<float>();
  Ref<Image> target(&image);
  return world.tweens().Custom(
      image.gameObject(), duration,
      [target, from] {
        if (target) *from = target->fillAmount;
      },
      [target, from, to](float e) {
        // From 0.2 to 1, e = 0.5 gives 0.6.
        if (target) target->fillAmount = *from + (to - *from) * e;
      });
}

Tween& TweenUiScale(World& world, RectTransform& rect, float to, float duration) {
  return world.tweens().Scale(rect.gameObject(), {to, to, 1}, duration);
}

}  // namespace engine
