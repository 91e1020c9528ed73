#include "engine/scene/particle_settings.hpp"

#include <algorithm>

#include "engine/core/random.hpp"

namespace engine {

namespace {

// Linear between the keys around t, flat outside them.
template <class Key, class Value, class Mix>
Value EvaluateKeys(const std::vector<Key>& keys, float t, Value fallback, Value Key::*value,
                   Mix mix) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return keys.front().*value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      return mix(a.*value, b.*value, span > 0 ? (t - a.time) / span : 1.0f);
    }
  }
  return keys.back().*value;
}

}  // namespace

// A constant draws nothing from the shared random source, so fixed settings never shift the
// game's random sequence.
float FloatRange::Sample() const {
  return min == max ? min : Random::Range(min, max);
}

Color ColorRange::Sample() const {
  return min == max ? min : Color::Lerp(min, max, Random::Value());
}

Color ColorGradient::Evaluate(float t) const {
  return EvaluateKeys(keys, t, Color{}, &Key::color, Color::Lerp);
}

float Curve::Evaluate(float t) const {
  return EvaluateKeys(keys, t, 1.0f, &Key::value,
                      [](float a, float b, float f) { return a + (b - a) * f; });
}

}  // namespace engine
