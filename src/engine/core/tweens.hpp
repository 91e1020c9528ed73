#pragma once
// Tweens: a value driven from its value at the start to a target over a duration, with an
// easing, an optional delay and a completion callback. Each tween belongs to an object; when that
// object is destroyed the tween ends silently.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/easing.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class GameObject;
class Transform;

class Tween {
 public:
  Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
  Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
  // Real time keeps running while the game is paused.
  Tween& SetUseRealTime(bool real = true) { real_time_ = real; return *this; }
  Tween& OnComplete(std::function<void()> callback) { on_complete_ = std::move(callback); return *this; }
  int id() const { return id_; }

 private:
  friend class Tweens;
  int id_ = 0;
  Ref<GameObject> owner_;
  float duration_ = 0;
  float delay_ = 0;
  float elapsed_ = 0;
  bool started_ = false;
  bool finished_ = false;
  bool real_time_ = false;
  Ease ease_ = Ease::kLinear;
  std::function<void()> begin_;        // captures the start value
  std::function<void(float)> apply_;   // applies the eased progress (may overshoot 0..1)
  std::function<void()> on_complete_;
};

class Tweens {
 public:
  // The general form: begin() runs once when the delay is over, apply(eased) every frame after.
  Tween& Custom(GameObject& owner, float duration, std::function<void()> begin,
                std::function<void(float)> apply);
  Tween& Value(GameObject& owner, float from, float to, float duration,
               std::function<void(float)> setter);
  Tween& Move(GameObject& owner, Vec3 to, float duration);
  Tween& MoveLocal(GameObject& owner, Vec3 to, float duration);
  Tween& RotateZ(GameObject& owner, float to_degrees, float duration);
  Tween& Scale(GameObject& owner, Vec3 to, float duration);
  // A pure timer: the completion callback runs after the duration.
  Tween& DelayedCall(GameObject& owner, float seconds, std::function<void()> callback);

  void Cancel(int id);
  void CancelAll(const GameObject& owner);
  bool IsTweening(const GameObject& owner) const;
  size_t ActiveCount() const;

  void Update(float scaled_dt, float real_dt);

 private:
  std::vector<std::unique_ptr<Tween>> tweens_;
  int next_id_ = 1;
  int updating_ = 0;
};

}  // namespace engine
