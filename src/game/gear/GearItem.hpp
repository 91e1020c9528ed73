#pragma once
// Looking up one item of a gear list: an id without a template or outside its list (a damaged
// store, a list that lost an entry) plays as item 0, which every player owns.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.hpp"
#include "game/gear/Numbered.hpp"

namespace game {

// The item's template under prefix + id, or item 0's; none when neither exists (helmet 0, the
// bare head, has no template).
inline const engine::ObjectTemplate* GearTemplate(const engine::Resources& resources, std::string_view prefix, int id) {
  if (const engine::ObjectTemplate* item = resources.FindTemplate(Numbered(prefix, id))) return item;
  const std::string first = Numbered(prefix, 0);
  return resources.Contains(first) ? resources.FindTemplate(first) : nullptr;
}

// Entry `id` of a list by item number, entry 0 for an id outside it; null for an empty list.
template <class T>
const T* GearEntry(const std::vector<T>& list, int id) {
  if (list.empty()) return nullptr;
  return id >= 0 && static_cast<std::size_t>(id) < list.size() ? &list[static_cast<std::size_t>(id)] : &list[0];
}

}  // namespace game
