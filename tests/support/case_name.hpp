#pragma once
// Pieces of readable test-case names: gtest allows only letters, digits and underscores.
#include <string>

namespace testsupport {

// 0.1f as "0_1", 3.0f as "3", -2.5f as "m2_5".
inline std::string NumberForName(float value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  for (char& ch : text) ch = ch == '.' ? '_' : ch == '-' ? 'm' : ch;
  return text;
}

}  // namespace testsupport
