#pragma once
// Static multicast events. Subscribers are keyed by an owner pointer so a component can remove
// itself (even from inside its own handler while the event is being raised).
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(const void* owner, Handler handler) {
    handlers_.push_back({owner, std::move(handler)});
  }
  void Remove(const void* owner) {
    for (auto& entry : handlers_) {
      if (entry.owner == owner) entry.handler = nullptr;
    }
    if (raising_ == 0) Compact();
  }
  // Handlers added during a raise are first called by the next raise.
  void Raise(Args... args) {
    ++raising_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      if (handlers_[i].handler) {
        Handler copy = handlers_[i].handler;  // the handler may remove itself
        copy(args...);
      }
    }
    if (--raising_ == 0) Compact();
  }
  bool HasSubscribers() const {
    for (const auto& entry : handlers_) {
      if (entry.handler) return true;
    }
    return false;
  }
  size_t SubscriberCount() const {
    size_t n = 0;
    for (const auto& entry : handlers_) n += entry.handler ? 1 : 0;
    return n;
  }
  void Clear() {
    for (auto& entry : handlers_) entry.handler = nullptr;
    if (raising_ == 0) Compact();
  }

 private:
  struct Entry {
    const void* owner;
    Handler handler;
  };
  void Compact() {
    std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
  }
  std::vector<Entry> handlers_;
  int raising_ = 0;
};

}  // namespace engine
