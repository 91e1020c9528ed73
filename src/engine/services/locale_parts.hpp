#pragma once
// Region and language of the player, read from a POSIX locale name such as "ru_RU.UTF-8".
#include <string>
#include <string_view>

namespace engine {

struct LocaleParts {
  std::string region = "US";    // upper case, as "RU"
  std::string language = "en";  // lower case, as "ru"
};

// Parts that are missing or malformed keep the fallback ("US", "en"); "C" and "POSIX" name no
// language at all.
LocaleParts ParseLocale(std::string_view name);
// A language code ("ru", "fil") and a region code ("RU", or an area such as "419"), in either case.
bool IsLanguageCode(std::string_view text);
bool IsRegionCode(std::string_view text);
// The first non-empty of LC_ALL and LANG, parsed.
LocaleParts LocaleFromEnvironment();
// Command-line overrides ("ru", "RU"); an empty override keeps the base part, a malformed one
// keeps it too, with a log line.
LocaleParts WithOverrides(LocaleParts base, std::string_view region, std::string_view language);

}  // namespace engine
