#pragma once
// An entry of a list of scene links, or null when the list is short or the link is gone: scene
// data may leave a list shorter than the items it serves.
#include <vector>

#include "engine/core/ref.hpp"

namespace game {

template <typename T>
T* RefAt(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

}  // namespace game
