#pragma once
// A field whose owner hears of every assignment that changes it, so that what the owner made from
// it (a batch of drawn triangles) need not be compared with it every frame. Reads convert to the
// value; writes are whole assignments, so that none goes past the owner.
#include <type_traits>
#include <utility>

namespace engine {

template <class T, class Owner>
class Watched {
 public:
  explicit Watched(Owner& owner, T value = T{}) : owner_(owner), value_(std::move(value)) {}
  // A copy would tell the wrong owner.
  Watched(const Watched&) = delete;

  Watched& operator=(const Watched& other) { return *this = other.value_; }
  Watched& operator=(T value) {
    if (value == value_) return *this;
    value_ = std::move(value);
    owner_.WatchedChanged();
    return *this;
  }

  const T& value() const { return value_; }
  operator const T&() const { return value_; }
  explicit operator bool() const
    requires(std::is_class_v<T> && std::is_constructible_v<bool, const T&>)
  {
    return static_cast<bool>(value_);
  }
  // A smart pointer's target, else the value's members.
  decltype(auto) operator->() const {
    if constexpr (std::is_class_v<T> && requires(const T& v) { v.operator->(); }) {
      return (value_);
    } else {
      return &value_;
    }
  }

  friend bool operator==(const Watched& a, const Watched& b) { return a.value_ == b.value_; }
  friend bool operator==(const Watched& a, const T& b) { return a.value_ == b; }

 private:
  Owner& owner_;
  T value_;
};

}  // namespace engine
