// The parser functions of cef_parser.h as a module sees them: through the
// wrapper into libcef.dll and back, strings and all.
#include <string>

#include "gtest/gtest.h"
#include "include/cef_parser.h"
#include "violations.h"

namespace {

std::string Part(const cef_string_t& part) {
  return CefString(&part).ToString();
}

TEST(ParserTest, ParsesUrlsIntoCanonicalParts) {
  struct {
    const char* url;
    const char* spec;
    const char* host;
    const char* port;
    const char* origin;
    const char* path;
  } cases[] = {
      {"http://user:pass@EXAMPLE.com:8080/p/a?q=1#f",
       "http://user:pass@example.com:8080/p/a?q=1#f", "example.com", "8080",
       "http://example.com:8080/", "/p/a"},
      {"http://example.com:80", "http://example.com/", "example.com", "",
       "http://example.com/", "/"},
      {"https://0x7f.1/x", "https://127.0.0.1/x", "127.0.0.1", "",
       "https://127.0.0.1/", "/x"},
      {"http://[0:0::1]:81/", "http://[::1]:81/", "[::1]", "81",
       "http://[::1]:81/", "/"},
      {"http://b\xC3\xBC"
       "cher.de/",
       "http://xn--bcher-kva.de/", "xn--bcher-kva.de", "",
       "http://xn--bcher-kva.de/", "/"},
      {"data:text/html,hi", "data:text/html,hi", "", "", "", "text/html,hi"},
      {"about:blank", "about:blank", "", "", "", "blank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    CefURLParts parts;
    ASSERT_TRUE(CefParseURL(c.url, parts));
    EXPECT_EQ(c.spec, Part(parts.spec));
    EXPECT_EQ(c.host, Part(parts.host));
    EXPECT_EQ(c.port, Part(parts.port));
    EXPECT_EQ(c.origin, Part(parts.origin));
    EXPECT_EQ(c.path, Part(parts.path));
  }
  CefURLParts user_info;
  ASSERT_TRUE(CefParseURL("ftp://me:secret@host/f?a#b", user_info));
  EXPECT_EQ("me", Part(user_info.username));
  EXPECT_EQ("secret", Part(user_info.password));
  EXPECT_EQ("a", Part(user_info.query));
  EXPECT_EQ("b", Part(user_info.fragment));
}

TEST(ParserTest, RefusesInvalidUrlsAndLeavesPartsAlone) {
  for (const char* url : {"", "not a url", "http://", "http://[1::2::3]/"}) {
    SCOPED_TRACE(url);
    CefURLParts parts;
    CefString(&parts.host) = "untouched";
    EXPECT_FALSE(CefParseURL(url, parts));
    EXPECT_EQ("untouched", Part(parts.host));
  }
  // The empty URL is refused by CEF's wrapper, as a failed check.
  EXPECT_EQ(1, orvtest::TakeViolations("Check failed: !url.empty()"));
}

TEST(ParserTest, EncodesUriBase64AndJsonText) {
  EXPECT_EQ("a%20b'~%C3%A9%2F",
            CefURIEncode(L"a b'~\u00E9/", false).ToString());
  EXPECT_EQ("a+b", CefURIEncode("a b", true).ToString());
  EXPECT_EQ(L"a b\u00E9",
            CefURIDecode("a%20b%C3%A9", true, UU_SPACES).ToWString());
  EXPECT_EQ("aGVsbG8=", CefBase64Encode("hello", 5).ToString());
  EXPECT_EQ("", CefBase64Encode(nullptr, 0).ToString());
  CefRefPtr<CefBinaryValue> decoded = CefBase64Decode("aGVsbG8=");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(5u, decoded->GetSize());

  CefRefPtr<CefValue> value = CefValue::Create();
  value->SetString(L"a\"b\\c\n</x>\u2028\u00E9");
  EXPECT_EQ("\"a\\\"b\\\\c\\n\\u003C/x>\\u2028\xC3\xA9\"",
            CefWriteJSON(value, JSON_WRITER_DEFAULT).ToString());
  CefRefPtr<CefDictionaryValue> dict = CefDictionaryValue::Create();
  dict->SetInt("n", 1);
  dict->SetBool("b", true);
  value->SetDictionary(dict);
  EXPECT_EQ("{\"b\":true,\"n\":1}",
            CefWriteJSON(value, JSON_WRITER_DEFAULT).ToString());
  // No value is a failed check in CEF's wrapper, and an empty text.
  EXPECT_EQ("", CefWriteJSON(nullptr, JSON_WRITER_DEFAULT).ToString());
  EXPECT_EQ(1, orvtest::TakeViolations("Check failed: node.get()"));
}

}  // namespace
