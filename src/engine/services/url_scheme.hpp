#pragma once
// The scheme of an address decides which service may open it.
#include <string>
#include <string_view>

namespace engine {

// Lower-case scheme ("https" for "HTTPS://x"), or empty when the address has no valid scheme.
std::string UrlScheme(std::string_view url);

}  // namespace engine
