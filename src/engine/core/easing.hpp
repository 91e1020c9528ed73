#pragma once
// The standard Penner easing curves: f(0) = 0, f(1) = 1.

namespace engine {

enum class Ease { kLinear, kOutBounce, kInBounce, kInBack, kOutBack };

float Evaluate(Ease ease, float t);

}  // namespace engine
