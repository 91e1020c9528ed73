#pragma once
// Weak references to scene objects and components. A Ref reads as null once its target has been
// destroyed, so game code never follows a dangling pointer.
#include <cassert>
#include <memory>

namespace engine {

// Everything a Ref can point at carries a life token that dies with it.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() = default;
  std::weak_ptr<char> token() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

  void Reset(T* target = nullptr) {
    ptr_ = target;
    token_ = target ? static_cast<const Lifetime*>(target)->token() : std::weak_ptr<char>();
  }
  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const {
    T* p = get();
    assert(p && "dereferencing a destroyed object");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }
  template <class U>
  bool operator==(const Ref<U>& other) const { return get() == other.get(); }

 private:
  template <class U>
  friend class Ref;
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace engine
