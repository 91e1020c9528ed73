/*
 * Table tests for cutting the scheme off an address and for deciding which addresses may be
 * opened. A scheme comes back in lower case, or as an empty string when the text has no valid one.
 */
#include "engine/services/url_scheme.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlScheme, LowerCasesValidSchemesOnly) {
  struct Case {
    const char* url;
    const char* scheme;
  };
  // The scheme must start with a letter and reach a colon: "1http" starts with a digit, "-h" has
  // no colon, and "/path:with/colon" meets a slash first.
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

TEST(IsOpenableUrl, TakesWebMailAndStoreAddressesOnly) {
  struct Case {
    const char* url;
    bool openable;
  };
  // file and javascript are well-formed schemes and are still refused. A newline or the DEL
  // character refuses an address even under https.
  for (const Case& c : {
           Case{"https://www.facebook.com/kestogames", true},
           Case{"HTTP://example.com/", true},
           Case{"mailto:kesto@example.com", true},
           Case{"market://details?id=com.kesto.Norvane", true},
           Case{"", false},
           Case{"www.example.com", false},
           Case{"file:///etc/passwd", false},
           Case{"javascript:alert(1)", false},
           Case{"--help", false},
           Case{"https://example.com/\nsecond line", false},
           Case{"https://example.com/\x7f", false},
       }) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsOpenableUrl(c.url), c.openable);
  }
}

}  // namespace
}  // namespace engine
