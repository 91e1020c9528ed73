#pragma once
// The scheme of an address decides which service may open it.
#include <string>
#include <string_view>

namespace engine {

// Lower-case scheme ("https" for "HTTPS://x"), or empty when the address has no valid scheme.
std::string UrlScheme(std::string_view url);

// Whether the system opener may be handed this address: http, https, mailto and market only, and
// no control characters. Other schemes (file:, javascript:, custom handlers) could open or run
// local things.
bool IsOpenableUrl(std::string_view url);

// Why a web request for this address is refused (only http and https are fetched, https alone
// when asked), or empty when it may go.
std::string WebRequestRefusal(const std::string& url, bool https_only);

// Where no store app is (desktops, browsers), the store's web pages show the same listings: a
// market:// address as its https page; any other address as it is.
std::string StoreWebAddress(const std::string& url);

}  // namespace engine
