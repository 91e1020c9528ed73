#pragma once
// Pieces of readable test-case names: gtest allows only letters, digits and underscores.
#include <cctype>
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

// A case's description as a test name: its words joined by underscores (apostrophes dropped),
// since gtest takes only letters, digits and underscores.
inline std::string NameFromWords(const char* what) {
  std::string name;
  bool gap = false;
  for (const char* p = what; *p; ++p) {
    const unsigned char ch = static_cast<unsigned char>(*p);
    if (std::isalnum(ch)) {
      if (gap && !name.empty()) name += '_';
      name += static_cast<char>(ch);
      gap = false;
    } else if (ch != '\'') {
      gap = true;
    }
  }
  return name;
}

}  // namespace testsupport
