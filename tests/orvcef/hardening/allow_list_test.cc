// URLs that try to pass for an allowed host. Each row is a sub-frame of an
// allowed main frame; the kit must decide it exactly as CEF's URL parser
// reports the frame's host, and the table says what security demands.
#include <windows.h>

#include <iterator>
#include <set>
#include <string>

#include "cefsim/control_page.h"
#include "cefsim/control_web.h"
#include "hardened_host.h"
#include "include/cef_parser.h"
#include "wait.h"

namespace orvtest {
namespace {

constexpr char kMainUrl[] = "https://app.test/";
constexpr char kCanceled[] = "The query has been canceled";

// The allowed hosts: two canonical entries, and entries spelled the way
// a host might write them but GURL never reports a host.
constexpr wchar_t kHostList[] =
    L"app.test\0"
    L"127.0.0.1\0"
    L"Upper.test\0"        // Canonical hosts are lower case.
    L"b\u00fccher.test\0"  // Canonical IDN hosts are punycode.
    L"%61pi.test\0"        // Canonical hosts are unescaped.
    L"192.168.000.001\0"   // Canonical IPv4 has no leading zeros.
    L"trail.test\0";       // A trailing dot stays in the host.

struct Row {
  const char* url;
  bool allowed;  // What security demands.
  const char* why;
};

const Row kRows[] = {
    {"http://app.test/", true, "the allowed host"},
    {"https://app.test:8443/p?q=1#f", true, "port, path, query, fragment"},
    {"http://APP.TEST/", true, "upper case canonicalises"},
    {"http://%61pp.test/", true, "percent-encoded letters decode"},
    {"http://app%2Etest/", true, "a percent-encoded dot decodes"},
    {"http://\xEF\xBD\x81pp.test/", true, "full-width letters map to ASCII"},
    {"http://user:secret@app.test/", true, "user info is not the host"},
    {"http://app.test\\path@evil.test/", true,
     "a backslash ends the host in http"},
    {"http://app.test@evil.test/", false, "app.test is only user info"},
    {"http://app.test:80@evil.test/", false, "user info with a port"},
    {"http://evil.test\\@app.test/", false, "the backslash ends evil.test"},
    {"http:/\\evil.test/app.test", false, "slash-backslash authority"},
    {"http://evil.test/app.test", false, "the allowed host in the path"},
    {"http://evil.test/?app.test", false, "the allowed host in the query"},
    {"http://evil.test/#app.test", false, "the allowed host as fragment"},
    {"http://evil.test/..%2Fapp.test", false, "encoded path climbing"},
    {"http://app.test.evil.test/", false, "the allowed host as prefix"},
    {"http://app.test%2Eevil.test/", false, "encoded dot before evil"},
    {"http://evilapp.test/", false, "the allowed host as suffix"},
    {"http://sub.app.test/", false, "a sub-domain is another host"},
    {"http://app.test./", false, "a trailing dot is another host"},
    {"http://\xD0\xB0pp.test/", false, "Cyrillic a look-alike"},
    {"http://app.t\xC3\xA9st/", false, "accented look-alike"},
    {"http://127.0.0.1/", true, "the allowed IPv4 host"},
    {"http://127.1/", true, "short IPv4 form"},
    {"http://0x7f.0.0.1/", true, "hexadecimal IPv4 part"},
    {"http://2130706433/", true, "IPv4 as one number"},
    {"http://0177.0.0.01/", true, "octal IPv4 parts"},
    {"http://127.0.0.2/", false, "the neighbouring address"},
    {"http://[::ffff:127.0.0.1]/", false, "IPv6 is another host"},
    {"http://upper.test/", false, "entry Upper.test is not canonical"},
    {"http://b\xC3\xBC"
     "cher.test/",
     false, "entry with u-umlaut is not canonical"},
    {"http://xn--bcher-kva.test/", false, "nor is its punycode listed"},
    {"http://api.test/", false, "entry %61pi.test is not canonical"},
    {"http://192.168.0.1/", false, "entry 192.168.000.001 is not canonical"},
    {"http://trail.test./", false, "entry trail.test lacks the dot"},
    {"data:text/html,<p>app.test</p>", false, "data: has no host"},
    {"about:blank", false, "about:blank has no host"},
    {"file:///C:/app.test/page.html", false, "a local file has no host"},
    {"javascript:'app.test'", false, "javascript: has no host"},
    {"blob:https://app.test/0b1c", false, "blob: reports no host itself"},
};

class AllowListTest : public HardenedHostTest {
 protected:
  // The host CEF's parser reports for |url|, and whether the list holds it.
  static bool ParserAllows(const std::string& url) {
    static const std::set<std::wstring> hosts = [] {
      std::set<std::wstring> set;
      for (const wchar_t* entry = kHostList; *entry;
           entry += wcslen(entry) + 1) {
        set.insert(entry);
      }
      return set;
    }();
    CefURLParts parts;
    CefParseURL(url, parts);
    return hosts.count(CefString(&parts.host).ToWString()) != 0;
  }

  // The page in |frame| of |browser| queries; true when the host served it.
  bool KitAllows(int browser, int64_t frame) {
    const size_t before = host_->message_count();
    const int query = SendQuery("probe", browser, frame);
    EXPECT_NE(0, query);
    const PageOutcome outcome = WaitForOutcome(query);
    EXPECT_TRUE(outcome.answered);
    if (outcome.success) {
      EXPECT_EQ(before + 1, host_->message_count());
      return true;
    }
    EXPECT_EQ(-1, outcome.error_code);
    EXPECT_EQ(kCanceled, outcome.text);
    EXPECT_EQ(before, host_->message_count());
    return false;
  }
};

TEST_F(AllowListTest, EachFrameIsDecidedByItsCanonicalHost) {
  cefsim_web_serve(kMainUrl, 200, "App", "<p>app</p>");
  for (const Row& row : kRows) {
    if (std::string(row.url).rfind("http", 0) == 0)
      cefsim_web_serve(row.url, 200, "frame", "<p>frame</p>");
    cefsim_web_add_subframe(kMainUrl, row.url);
  }
  ASSERT_TRUE(Start(L"https://app.test/", kHostList));
  WaitForMainBrowser();
  const int browser = MainBrowserId();
  const int rows = static_cast<int>(std::size(kRows));
  int64_t ids[64] = {};
  ASSERT_TRUE(WaitUntil(
      [&] { return cefsim_browser_frame_ids(browser, ids, 64) == rows + 1; }));
  ASSERT_TRUE(WaitUntil([&] {
    for (int i = 1; i <= rows; ++i) {
      if (cefsim_frame_navigation_count(ids[i]) == 0)
        return false;
    }
    return true;
  }));
  ASSERT_TRUE(cefsim_page_sync(browser, kDefaultTimeoutMs));

  int wrong = 0;
  for (int i = 0; i < rows; ++i) {
    const Row& row = kRows[i];
    const std::string shown = ControlText(cefsim_frame_url, ids[i + 1]);
    SCOPED_TRACE(std::string(row.url) + " shown as " + shown + ": " + row.why);
    // The parser's verdict on what the frame shows is the security one.
    EXPECT_EQ(row.allowed, ParserAllows(shown));
    const bool decided = KitAllows(browser, ids[i + 1]);
    EXPECT_EQ(row.allowed, decided);
    wrong += decided != row.allowed;
  }
  EXPECT_EQ(0, wrong);
  EXPECT_TRUE(KitAllows(browser, ids[0]));
}

TEST_F(AllowListTest, PopupIsDecidedByItsOwnHost) {
  cefsim_web_serve(kMainUrl, 200, "App", "<p>app</p>");
  cefsim_web_serve("https://evil.test/popup", 200, "evil", "<p>evil</p>");
  cefsim_web_serve("https://app.test/popup", 200, "popup", "<p>popup</p>");
  ASSERT_TRUE(Start(L"https://app.test/", kHostList));
  WaitForMainBrowser();
  const int main = MainBrowserId();
  ASSERT_TRUE(cefsim_page_sync(main, kDefaultTimeoutMs));
  struct {
    const char* url;
    bool allowed;
  } popups[] = {{"https://evil.test/popup", false},
                {"https://APP.test/popup", true}};
  for (const auto& popup : popups) {
    SCOPED_TRACE(popup.url);
    int before[16] = {};
    const int count_before = cefsim_live_browser_ids(before, 16);
    ASSERT_TRUE(cefsim_page_open_popup(main, cefsim_main_frame_id(main),
                                       popup.url, 0, 0, 0, 0, 400, 1, 300, 1));
    int ids[16] = {};
    ASSERT_TRUE(WaitUntil(
        [&] { return cefsim_live_browser_ids(ids, 16) > count_before; }));
    const int opened = ids[count_before];
    const int64_t frame = cefsim_main_frame_id(opened);
    ASSERT_TRUE(WaitUntil([&] {
      return cefsim_frame_navigation_count(frame) > 0 &&
             cefsim_page_sync(opened, kDefaultTimeoutMs);
    }));
    const std::string shown = ControlText(cefsim_frame_url, frame);
    EXPECT_EQ(popup.allowed, ParserAllows(shown)) << shown;
    EXPECT_EQ(popup.allowed, KitAllows(opened, frame));
  }
  // The opener is unaffected by what its popups are.
  EXPECT_TRUE(KitAllows(main, cefsim_main_frame_id(main)));
}

}  // namespace
}  // namespace orvtest
