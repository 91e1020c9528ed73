#pragma once
#include <string>
#include <string_view>

namespace engine {

// Malformed bytes become U+FFFD each, so bad text shows as boxes instead of vanishing.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
