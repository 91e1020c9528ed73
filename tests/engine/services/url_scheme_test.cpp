#include "engine/services/url_scheme.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlScheme, LowerCasesValidSchemesOnly) {
  struct Case {
    const char* url;
    const char* scheme;
  };
  for (const Case& c : {
           Case{"https://example.com", "https"},
           Case{"HTTP://example.com", "http"},
           Case{"market://details?id=x", "market"},
           Case{"mailto:a@b", "mailto"},
           Case{"svn+ssh://host", "svn+ssh"},
           Case{"://nothing", ""},
           Case{"1http://x", ""},
           Case{"-h", ""},
           Case{"/path:with/colon", ""},
           Case{"no colon", ""},
       }) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(UrlScheme(c.url), c.scheme);
  }
}

}  // namespace
}  // namespace engine
