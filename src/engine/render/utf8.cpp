/*
 * Decodes UTF-8 one sequence at a time: the lead byte gives the length and the top bits,
 * continuation bytes add six bits each, and the result is checked before it is stored.
 */
#include "engine/render/utf8.hpp"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t cp = 0;
    // Smallest code point that needs this length; C0 80 decodes to 0, below 0x80, and is rejected.
    char32_t min_value = 0;
    if (lead < 0x80) {
      length = 1, cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, cp = lead & 0x1F, min_value = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, cp = lead & 0x0F, min_value = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, cp = lead & 0x07, min_value = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    if (i + length > text.size()) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so good characters after a broken lead survive: E2 41 42 gives
      // U+FFFD, "A", "B".
      ++i;
      continue;
    }
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      // C3 A9 starts with cp = 3 and becomes 3 * 64 + 0x29 = 0xE9.
      cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (!valid || cp < min_value || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

}  // namespace engine
