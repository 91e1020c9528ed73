#pragma once
// Tweens of interface elements. Each returns the tween so callers chain the easing, delay and
// completion callback; like every tween it ends silently when its object is destroyed.
#include "engine/core/tweens.hpp"

namespace engine {

class Image;
class RectTransform;
class World;

Tween& TweenAnchoredPosition(World& world, RectTransform& rect, Vec2 to, float duration);
Tween& TweenFillAmount(World& world, Image& image, float to, float duration);
// Uniform scale in x and y about the pivot.
Tween& TweenUiScale(World& world, RectTransform& rect, float to, float duration);

}  // namespace engine
