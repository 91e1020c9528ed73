#pragma once
// Store keys and resource paths that name one item of a list: the prefix followed by the item
// number in decimal ("weapon_count_4", "Prefabs/Spears/spear_0").
#include <string>
#include <string_view>

namespace game {

inline std::string Numbered(std::string_view prefix, int n) {
  std::string name(prefix);
  name += std::to_string(n);  // appended: GCC 12's Release build misreads "literal" + s as overlap
  return name;
}

}  // namespace game
