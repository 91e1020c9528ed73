/*
 * Works out the player's region and language from a locale name, from the environment or from
 * command-line overrides. Both ParseLocale and WithOverrides pass each candidate through
 * IsLanguageCode or IsRegionCode before storing it, so a malformed part leaves the previous value
 * or the default in place. Accepted codes go through Cased, which gives later code one spelling to
 * compare.
 */
#include "engine/services/locale_parts.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// True for empty text as well, so callers test the length first. The explicit ranges accept ASCII
// letters whatever the C locale is.
bool AllLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Characters outside the ASCII letters pass through unchanged, so the area code "419" survives
// upper-casing.
std::string Cased(std::string_view text, bool upper) {
  std::string out(text);
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

bool IsLanguageCode(std::string_view text) {
  return (text.size() == 2 || text.size() == 3) && AllLetters(text);
}

// Two letters, or a three-digit area code such as 419 (Latin America).
bool IsRegionCode(std::string_view text) {
  return (text.size() == 2 && AllLetters(text)) || (text.size() == 3 && AllDigits(text));
}

LocaleParts ParseLocale(std::string_view name) {
  LocaleParts parts;
  // language[_territory][.codeset][@modifier]
  name = name.substr(0, name.find_first_of(".@"));
  // "ru_RU.UTF-8" has been cut to "ru_RU" by now, so the underscore is at 2 and the parts are "ru"
  // and "RU". Without an underscore, find gives npos and the whole name is tried as the language.
  const size_t underscore = name.find('_');
  const std::string_view language = name.substr(0, underscore);
  if (IsLanguageCode(language)) parts.language = Cased(language, false);
  if (underscore != std::string_view::npos) {
    const std::string_view region = name.substr(underscore + 1);
    if (IsRegionCode(region)) parts.region = Cased(region, true);
  }
  return parts;
}

LocaleParts LocaleFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable with a value wins even if it names no language: LC_ALL=C with LANG=ru_RU
    // gives the "en" and "US" defaults.
    if (value != nullptr && *value != '\0') return ParseLocale(value);
  }
  return {};
}

LocaleParts WithOverrides(LocaleParts base, std::string_view region, std::string_view language) {
  if (!region.empty()) {
    if (IsRegionCode(region)) {
      base.region = Cased(region, true);
    } else {
      Log::Warn("locale: region override '", region, "' is not a region code; ignored");
    }
  }
  if (!language.empty()) {
    if (IsLanguageCode(language)) {
      base.language = Cased(language, false);
    } else {
      Log::Warn("locale: language override '", language, "' is not a language code; ignored");
    }
  }
  return base;
}

}  // namespace engine
