/*
 * Creates tweens and advances them once per Update call. The specific kinds are built on Custom
 * from two closures: one captures the start value when the delay ends, the other writes the
 * interpolated value. Update checks the owner, uses up the delay, applies the eased progress and
 * finally fires the completion callback. Finished or cancelled tweens are only flagged, and are
 * erased when the outermost Update ends.
 */
#include "engine/core/tweens.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace engine {

Tween& Tweens::Custom(GameObject& owner, float duration, std::function<void()> begin,
                      std::function<void(float)> apply) {
  auto tween = std::make_unique<Tween>();
  tween->id_ = next_id_++;
  tween->owner_ = Ref<GameObject>(&owner);
  // A negative duration becomes zero, and such a tween jumps to its end value in the first update
  // after its delay.
  tween->duration_ = std::max(duration, 0.0f);
  tween->begin_ = std::move(begin);
  tween->apply_ = std::move(apply);
  // Each tween has its own heap allocation, so the returned reference survives growth of the
  // vector and stays usable for chained setters until the tween is erased.
  tweens_.push_back(std::move(tween));
  return *tweens_.back();
}

Tween& Tweens::Value(GameObject& owner, float from, float to, float duration,
                     std::function<void(float)> setter) {
  return Custom(owner, duration, nullptr,
                [from, to, setter = std::move(setter)](float e) { setter(from + (to - from) * e); });
}

Tween& Tweens::Move(GameObject& owner, Vec3 to, float duration) {
  // Both closures share this one value: begin fills it and apply reads it. Since it is filled only
  // after the delay, movement during the delay is taken into account.
  auto from = std::make_shared<Vec3>();
  Transform* t = &owner.transform();
  return Custom(owner, duration, [t, from] { *from = t->position(); },
                [t, from, to](float e) { t->SetPosition(*from + (to - *from) * e); });
}

Tween& Tweens::MoveLocal(GameObject& owner, Vec3 to, float duration) {
  auto from = std::make_shared<Vec3>();
  Transform* t = &owner.transform();
  return Custom(owner, duration, [t, from] { *from = t->localPosition(); },
                [t, from, to](float e) { t->SetLocalPosition(*from + (to - *from) * e); });
}

Tween& Tweens::RotateZ(GameObject& owner, float to_degrees, float duration) {
  auto from = std::make_shared<float>();
  Transform* t = &owner.transform();
  return Custom(owner, duration, [t, from] { *from = t->localRotation(); },
                [t, from, to_degrees](float e) {
                  t->SetLocalRotation(*from + (to_degrees - *from) * e);
                });
}

Tween& Tweens::Scale(GameObject& owner, Vec3 to, float duration) {
  auto from = std::make_shared<Vec3>();
  Transform* t = &owner.transform();
  return Custom(owner, duration, [t, from] { *from = t->localScale(); },
                [t, from, to](float e) { t->SetLocalScale(*from + (to - *from) * e); });
}

Tween& Tweens::DelayedCall(GameObject& owner, float seconds, std::function<void()> callback) {
  // Without an apply function only the time counts. Even zero seconds waits for an Update instead
  // of calling back at once.
  return Custom(owner, seconds, nullptr, nullptr).OnComplete(std::move(callback));
}

void Tweens::Cancel(int id) {
  for (auto& t : tweens_) {
    if (t->id_ == id) t->finished_ = true;
  }
}

void Tweens::CancelAll(const GameObject& owner) {
  for (auto& t : tweens_) {
    if (t->owner_ == &owner) t->finished_ = true;
  }
}

bool Tweens::IsTweening(const GameObject& owner) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->finished_ && t->owner_ == &owner; });
}

size_t Tweens::ActiveCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(),
                       [](const auto& t) { return !t->finished_ && t->owner_; });
}

void Tweens::Update(float scaled_dt, float real_dt) {
  ++updating_;
  // Callbacks may start new tweens; those begin with the next update.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    if (t.finished_) continue;
    if (!t.owner_ || t.owner_->isDestroying()) {
      t.finished_ = true;
      continue;
    }
    float dt = t.real_time_ ? real_dt : scaled_dt;
    if (!t.started_) {
      if (t.delay_ > dt) {
        t.delay_ -= dt;
        continue;
      }
      // The part of the frame beyond the delay already counts as progress. With 0.25 s of delay
      // left and a frame of 0.5 s, the tween starts with 0.25 s elapsed.
      dt -= t.delay_;
      t.delay_ = 0;
      t.started_ = true;
      if (t.begin_) t.begin_();
    }
    t.elapsed_ += dt;
    const float progress = t.duration_ > 0 ? std::min(t.elapsed_ / t.duration_, 1.0f) : 1.0f;
    // The last step passes exactly 1 and bypasses the easing, so the tween finishes at its target
    // whatever the curve returns.
    if (t.apply_) t.apply_(progress >= 1.0f ? 1.0f : Evaluate(t.ease_, progress));
    if (progress >= 1.0f) {
      // Flagged before the callback runs, so IsTweening no longer counts this tween when the
      // callback asks.
      t.finished_ = true;
      if (t.on_complete_) {
        auto callback = std::move(t.on_complete_);
        callback();
      }
    }
  }
  --updating_;
  // Erasing in a nested Update would shift the elements the outer loop still indexes, so only the
  // outermost one removes them.
  if (updating_ == 0) std::erase_if(tweens_, [](const auto& t) { return t->finished_; });
}

}  // namespace engine
