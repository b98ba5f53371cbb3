// CefResolveURL, CefCreateURL and CefFormatUrlForSecurityDisplay through the
// wrapper into libcef.dll. The expected URLs are what GURL gives on Windows.
#include <string>

#include "gtest/gtest.h"
#include "include/cef_parser.h"
#include "violations.h"

namespace {

// Results of resolving against one base: the reference examples of
// RFC 3986 section 5.4 as GURL resolves them.
TEST(UrlFunctionsTest, ResolvesAsGurlDoes) {
  const struct {
    const char* base;
    const char* relative;
    const char* resolved;  // Null: CefResolveURL fails.
  } kCases[] = {
      {"http://a/b/c/d;p?q", "g", "http://a/b/c/g"},
      {"http://a/b/c/d;p?q", "./g", "http://a/b/c/g"},
      {"http://a/b/c/d;p?q", "g/", "http://a/b/c/g/"},
      {"http://a/b/c/d;p?q", "/g", "http://a/g"},
      {"http://a/b/c/d;p?q", "//g", "http://g/"},
      {"http://a/b/c/d;p?q", "?y", "http://a/b/c/d;p?y"},
      {"http://a/b/c/d;p?q", "g?y", "http://a/b/c/g?y"},
      {"http://a/b/c/d;p?q", "#s", "http://a/b/c/d;p?q#s"},
      {"http://a/b/c/d;p?q", "g#s", "http://a/b/c/g#s"},
      {"http://a/b/c/d;p?q", ";x", "http://a/b/c/;x"},
      {"http://a/b/c/d;p?q", "g;x?y#s", "http://a/b/c/g;x?y#s"},
      {"http://a/b/c/d;p?q", "", "http://a/b/c/d;p?q"},
      {"http://a/b/c/d;p?q", ".", "http://a/b/c/"},
      {"http://a/b/c/d;p?q", "..", "http://a/b/"},
      {"http://a/b/c/d;p?q", "../g", "http://a/b/g"},
      {"http://a/b/c/d;p?q", "../..", "http://a/"},
      {"http://a/b/c/d;p?q", "../../../g", "http://a/g"},
      {"http://a/b/c/d;p?q", "/./g", "http://a/g"},
      {"http://a/b/c/d;p?q", "g.", "http://a/b/c/g."},
      {"http://a/b/c/d;p?q", "g;x=1/../y", "http://a/b/c/y"},
      {"http://a/b/c/d;p?q", "http:g", "http://a/b/c/g"},
      {"http://a/b/c/d;p?q#f", "", "http://a/b/c/d;p?q"},
      {"http://a/b/c/d;p?q", " \tg \n", "http://a/b/c/g"},
      {"http://a/b/c/d;p?q", "HTTPS://Other.test:443/x",
       "https://other.test/x"},
      {"http://a/b/c/d;p?q", "..\\g", "http://a/b/g"},
      // Windows paths become file URLs; a file URL keeps its drive.
      {"http://a/b", "C:\\dir\\f.txt", "file:///C:/dir/f.txt"},
      {"http://a/b", "\\\\server\\share\\f", "file://server/share/f"},
      {"file:///C:/dir/f.txt", "g.txt", "file:///C:/dir/g.txt"},
      {"file:///C:/dir/f.txt", "../g.txt", "file:///C:/g.txt"},
      {"file:///C:/dir/f.txt", "/g.txt", "file:///C:/g.txt"},
      // An opaque base takes only a fragment.
      {"about:blank", "#top", "about:blank#top"},
      {"data:text/plain,hi#a", "#b", "data:text/plain,hi#b"},
      {"about:blank", "page.html", nullptr},
      {"data:text/plain,hi", "?q", nullptr},
      {"about:blank", "https://x.test/", "https://x.test/"},
      // No valid base, no valid result.
      {"not a url", "g", nullptr},
      {"", "http://a/", nullptr},
      {"http://a/", "http://[1::2::3]/", nullptr},
  };
  for (const auto& row : kCases) {
    CefString resolved("untouched");
    const bool ok = CefResolveURL(row.base, row.relative, resolved);
    // CEF's wrapper refuses an empty argument before libcef.dll sees it.
    if (!*row.base || !*row.relative) {
      EXPECT_FALSE(ok) << row.base << " + " << row.relative;
      EXPECT_EQ("untouched", resolved.ToString());
      EXPECT_EQ(1, orvtest::TakeViolations("Check failed: !"));
      continue;
    }
    EXPECT_EQ(row.resolved != nullptr, ok) << row.base << " + " << row.relative;
    EXPECT_EQ(row.resolved ? row.resolved : "untouched", resolved.ToString())
        << row.base << " + " << row.relative;
  }
}

// CefCreateURL assembles the parts as text, so a path without its slash
// runs into the host, as in CEF.
TEST(UrlFunctionsTest, CreatesUrlsFromPartsAsCef) {
  const struct {
    const char* spec;
    const char* scheme;
    const char* username;
    const char* password;
    const char* host;
    const char* port;
    const char* path;
    const char* query;
    const char* fragment;
    const char* url;  // Null: CefCreateURL fails.
  } kCases[] = {
      {"HTTP://Example.COM/a b", "", "", "", "", "", "", "", "",
       "http://example.com/a%20b"},
      {"", "https", "", "", "example.com", "8443", "/p", "q=1", "f",
       "https://example.com:8443/p?q=1#f"},
      {"", "https", "", "", "example.com", "443", "", "", "",
       "https://example.com/"},
      {"", "ftp", "me", "secret", "host", "", "/f", "", "",
       "ftp://me:secret@host/f"},
      {"", "http", "", "secret", "host", "", "", "", "", "http://host/"},
      {"", "http", "", "", "example.com", "", "x", "", "",
       "http://example.comx/"},
      {"", "http", "", "", "", "", "/p", "", "", nullptr},
      {"", "", "", "", "example.com", "", "/p", "", "", nullptr},
      {"", "http", "", "", "example.com", "99999", "", "", "", nullptr},
      {"not a url", "http", "", "", "example.com", "", "", "", "", nullptr},
  };
  for (const auto& row : kCases) {
    CefURLParts parts;
    CefString(&parts.spec) = row.spec;
    CefString(&parts.scheme) = row.scheme;
    CefString(&parts.username) = row.username;
    CefString(&parts.password) = row.password;
    CefString(&parts.host) = row.host;
    CefString(&parts.port) = row.port;
    CefString(&parts.path) = row.path;
    CefString(&parts.query) = row.query;
    CefString(&parts.fragment) = row.fragment;
    CefString url;
    const bool ok = CefCreateURL(parts, url);
    EXPECT_EQ(row.url != nullptr, ok)
        << row.spec << " " << row.host << ":" << row.port;
    if (row.url) {
      EXPECT_EQ(row.url, url.ToString())
          << row.spec << " " << row.host << ":" << row.port;
    }
    cef_string_clear(&parts.spec);
    cef_string_clear(&parts.scheme);
    cef_string_clear(&parts.username);
    cef_string_clear(&parts.password);
    cef_string_clear(&parts.host);
    cef_string_clear(&parts.port);
    cef_string_clear(&parts.path);
    cef_string_clear(&parts.query);
    cef_string_clear(&parts.fragment);
  }
}

TEST(UrlFunctionsTest, FormatsForSecurityDisplayAsChromium) {
  const struct {
    const char* url;
    const wchar_t* shown;
  } kCases[] = {
      {"http://www.google.com/", L"http://www.google.com"},
      {"http://www.google.com:9000/", L"http://www.google.com:9000"},
      {"https://www.google.com:443/test.html?q#r", L"https://www.google.com"},
      {"http://user:pass@www.google.com/", L"http://www.google.com"},
      {"HTTP://WWW.Google.COM", L"http://www.google.com"},
      {"ftp://ftp.test:21/f", L"ftp://ftp.test"},
      {"ws://chat.test:8080/s", L"ws://chat.test:8080"},
      {"http://b\xC3\xBC"
       "cher.de/",
       L"http://xn--bcher-kva.de"},
      {"file:///C:/dir/f%20g.txt?q", L"file:///C:/dir/f%20g.txt"},
      {"about:blank", L"about:blank"},
      {"data:text/plain,a%20b%C3%A9%2F", L"data:text/plain,a b\u00E9%2F"},
      {"mailto:me@example.com?subject=a%20b",
       L"mailto:me@example.com?subject=a b"},
      {"", L""},
      {"not a url", L""},
  };
  for (const auto& row : kCases) {
    EXPECT_EQ(std::wstring(row.shown),
              CefFormatUrlForSecurityDisplay(row.url).ToWString())
        << row.url;
  }
  // The empty row is refused by CEF's wrapper, as a failed check.
  EXPECT_EQ(1, orvtest::TakeViolations("Check failed: !origin_url.empty()"));
}

}  // namespace
