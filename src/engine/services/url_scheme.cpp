/*
 * Classifies addresses by scheme and turns market addresses into the store's web pages. UrlScheme
 * does the parsing for both IsOpenableUrl and WebRequestRefusal, which compare its lower-case
 * result with the schemes they accept. An address without a valid scheme yields an empty string,
 * which matches none of them and is therefore refused by both.
 */
#include "engine/services/url_scheme.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {
constexpr std::string_view kMarketPrefix = "market://";
constexpr std::string_view kStoreWebPrefix = "https://play.google.com/store/";
constexpr std::string_view kMarketDetails = "details?";
constexpr std::string_view kMarketSearch = "search?";
constexpr std::array<std::string_view, 4> kOpenableSchemes = {"http", "https", "mailto", "market"};

bool HasControlCharacter(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, the bytes of UTF-8 text are negative and would count as below 0x20
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}
}  // namespace

std::string UrlScheme(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme;
  // The first character must be a letter; digits, '+', '-' and '.' may follow. In "page?x=a:b" the
  // '?' before the colon makes the result empty.
  for (size_t i = 0; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    const bool valid =
        std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
    if (!valid) return {};
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

bool IsOpenableUrl(std::string_view url) {
  const std::string scheme = UrlScheme(url);
  return std::find(kOpenableSchemes.begin(), kOpenableSchemes.end(), scheme) != kOpenableSchemes.end() &&
         !HasControlCharacter(url);
}

std::string WebRequestRefusal(const std::string& url, bool https_only) {
  const std::string scheme = UrlScheme(url);
  if (scheme == "https" || (scheme == "http" && !https_only)) return "";
  return "refused '" + url + (https_only ? "': only https is fetched here" : "': only http and https are fetched");
}

std::string StoreWebAddress(const std::string& url) {
  if (!url.starts_with(kMarketPrefix)) return url;
  const std::string rest = url.substr(kMarketPrefix.size());
  // Details pages sit under "apps/" on the web and searches do not: "details?id=x" becomes
  // "apps/details?id=x", while "search?q=x" is appended as it is.
  if (rest.starts_with(kMarketDetails)) return std::string(kStoreWebPrefix) + "apps/" + rest;
  if (rest.starts_with(kMarketSearch)) return std::string(kStoreWebPrefix) + rest;
  return url;
}

}  // namespace engine
