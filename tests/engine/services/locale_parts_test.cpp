/*
 * Checks how a locale name is split into a region and a language, how overrides replace those
 * parts, and which environment variable supplies the name.
 */
#include "engine/services/locale_parts.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/log.hpp"
#include "support/scoped_env.hpp"

namespace engine {
namespace {

TEST(ParseLocale, ReadsLanguageAndRegion) {
  struct Case {
    const char* name;
    const char* region;
    const char* language;
  };
  // A part that is absent or malformed falls back alone: "be" keeps its language and takes region
  // US, while "r1_R2" has digits in both parts and ends as US and en. Three digits are still a
  // region, as in es_419, and "EN_gb" shows that letter case is normalised.
  for (const Case& c : {
           Case{"ru_RU.UTF-8", "RU", "ru"},
           Case{"de_DE", "DE", "de"},
           Case{"uk_UA.UTF-8@euro", "UA", "uk"},
           Case{"es_419", "419", "es"},
           Case{"fil_PH", "PH", "fil"},
           Case{"be", "US", "be"},
           Case{"C", "US", "en"},
           Case{"C.UTF-8", "US", "en"},
           Case{"POSIX", "US", "en"},
           Case{"", "US", "en"},
           Case{"r1_R2", "US", "en"},
           Case{"EN_gb", "GB", "en"},
       }) {
    SCOPED_TRACE(c.name);
    const LocaleParts parts = ParseLocale(c.name);
    EXPECT_EQ(parts.region, c.region);
    EXPECT_EQ(parts.language, c.language);
  }
}

TEST(WithOverrides, ReplacesOnlyValidParts) {
  Log::SetQuiet(true);
  const LocaleParts base = ParseLocale("ru_RU.UTF-8");
  struct Case {
    const char* region;
    const char* language;
    const char* want_region;
    const char* want_language;
  };
  // An empty override leaves the base part alone, and so does one of the wrong form, such as
  // "Germany".
  for (const Case& c : {
           Case{"", "", "RU", "ru"},
           Case{"de", "", "DE", "ru"},
           Case{"", "EN", "RU", "en"},
           Case{"Germany", "english", "RU", "ru"},
       }) {
    SCOPED_TRACE(std::string(c.region) + "/" + c.language);
    const LocaleParts parts = WithOverrides(base, c.region, c.language);
    EXPECT_EQ(parts.region, c.want_region);
    EXPECT_EQ(parts.language, c.want_language);
  }
  // EXPECT failures do not leave the function, so the log is turned back on even when a case
  // fails.
  Log::SetQuiet(false);
}

using testsupport::ScopedEnv;

TEST(LocaleFromEnvironment, LcAllWinsOverLang) {
  {
    ScopedEnv all("LC_ALL", "uk_UA.UTF-8");
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(LocaleFromEnvironment().region, "UA");
  }
  {
    // An empty LC_ALL counts as unset, so LANG decides.
    ScopedEnv all("LC_ALL", "");
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(LocaleFromEnvironment().language, "de");
  }
  {
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv lang("LANG", nullptr);
    EXPECT_EQ(LocaleFromEnvironment().region, "US");
    EXPECT_EQ(LocaleFromEnvironment().language, "en");
  }
}

}  // namespace
}  // namespace engine
