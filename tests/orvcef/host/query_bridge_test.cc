// Page to host: cefQuery from the simulated page, through the real renderer
// process and the message router, to the host's message window and back.
#include <windows.h>

#include <iterator>
#include <string>

#include "cefsim/control_page.h"
#include "cefsim/control_web.h"
#include "kit_host.h"
#include "wait.h"

namespace orvtest {
namespace {

constexpr char kCanceled[] = "The query has been canceled";

class QueryBridgeTest : public KitHostTest {
 protected:
  // Starts with |host_list| and waits until the page can query.
  void StartApp(const wchar_t* host_list = L"app.example\0") {
    ASSERT_TRUE(Start(L"https://app.example/", host_list));
    WaitForMainBrowser();
    ASSERT_TRUE(cefsim_page_sync(MainBrowserId(), kDefaultTimeoutMs));
  }

  void ExpectSuccess(const std::string& request, const std::string& response) {
    const PageOutcome outcome = Query(request);
    ASSERT_TRUE(outcome.answered) << request;
    EXPECT_TRUE(outcome.success) << request << ": " << outcome.text;
    EXPECT_EQ(response, outcome.text) << request;
  }

  void ExpectFailure(const std::string& request,
                     int code,
                     const std::string& message) {
    const PageOutcome outcome = Query(request);
    ASSERT_TRUE(outcome.answered) << request;
    EXPECT_FALSE(outcome.success) << request;
    EXPECT_EQ(code, outcome.error_code) << request;
    EXPECT_EQ(message, outcome.text) << request;
  }
};

TEST_F(QueryBridgeTest, JudgesEachFrameByTheHostOfItsOwnUrl) {
  struct {
    const char* url;
    bool allowed;
  } frames[] = {
      {"https://app.example:8443/deep/path?q=1#f", true},
      {"https://user:secret@app.example/", true},
      {"https://APP.Example/upper", true},  // Canonical hosts are lower-case.
      {"http://api.example/", true},
      {"https://case.example/", false},  // The list holds "Case.example".
      {"https://other.example/", false},
      {"https://app.example.evil/", false},
      {"data:text/html,<p>x</p>", false},
      {"about:blank", false},
  };
  for (const auto& frame : frames) {
    if (frame.url[0] == 'h')
      cefsim_web_serve(frame.url, 200, "frame", "<p>frame</p>");
    cefsim_web_add_subframe(kAppUrl, frame.url);
  }
  StartApp(L"app.example\0api.example\0Case.example\0");
  const int frame_count = static_cast<int>(std::size(frames));
  int64_t ids[32] = {};
  ASSERT_TRUE(WaitUntil([&] {
    return cefsim_browser_frame_ids(MainBrowserId(), ids, 32) ==
           frame_count + 1;
  }));
  ASSERT_TRUE(cefsim_page_sync(MainBrowserId(), kDefaultTimeoutMs));
  for (int i = 0; i < frame_count; ++i) {
    SCOPED_TRACE(frames[i].url);
    const size_t messages_before = host_->message_count();
    const PageOutcome outcome = Query("echo", ids[i + 1]);
    ASSERT_TRUE(outcome.answered);
    if (frames[i].allowed) {
      EXPECT_TRUE(outcome.success);
      EXPECT_EQ("echo", outcome.text);
      EXPECT_EQ(messages_before + 1, host_->message_count());
    } else {
      EXPECT_FALSE(outcome.success);
      EXPECT_EQ(-1, outcome.error_code);
      EXPECT_EQ(kCanceled, outcome.text);
      EXPECT_EQ(messages_before, host_->message_count());
    }
  }
}

TEST_F(QueryBridgeTest, EmptyHostListRefusesEveryQuery) {
  StartApp(L"\0");
  ExpectFailure("route", -1, kCanceled);
  ExpectFailure("echo", -1, kCanceled);
  EXPECT_EQ(0u, host_->message_count());
}

TEST_F(QueryBridgeTest, WithoutMessageWindowEveryQueryIsNotReady) {
  StartApp();
  kit_.SetMsgWnd(nullptr);
  ExpectFailure("route", -2, "Session-Not-Ready");
  ExpectFailure("echo", -2, "Session-Not-Ready");
  EXPECT_EQ(0u, host_->message_count());
}

TEST_F(QueryBridgeTest, AnswersRouteItselfAndPassesNearMissesOn) {
  StartApp();
  ExpectSuccess("route", "");
  EXPECT_EQ(0u, host_->message_count());
  ExpectSuccess("Route", "Route");
  ExpectSuccess("route ", "route ");
  EXPECT_EQ(2u, host_->message_count());
}

TEST_F(QueryBridgeTest, EmptyRequestReachesHostWithNullTextAndABuffer) {
  StartApp();
  ExpectSuccess("", "");
  const auto messages = host_->messages();
  ASSERT_EQ(1u, messages.size());
  EXPECT_TRUE(messages[0].request_was_null);
  EXPECT_FALSE(messages[0].is_notification);
  EXPECT_TRUE(messages[0].sent_from_other_thread);
}

TEST_F(QueryBridgeTest, TurnsRepliesIntoSuccessOrFailure) {
  StartApp();
  host_->set_reply_writer(
      [](const std::wstring& request, char* buffer, size_t size) {
        HostMessageWindow::WriteReply(Narrow(request), buffer, size);
      });
  struct {
    const char* reply;
    bool success;
    int code;
    const char* text;
  } cases[] = {
      {"ok:done", true, 0, "done"},
      {"ok:", true, 0, ""},
      {"OK:done", false, 1, "OK:done"},
      {"no prefix", false, 1, "no prefix"},
      {"ok:\xE7\xBD\x91\xE7\xBB\x9C \xF0\x9F\x98\x80", true, 0,
       "\xE7\xBD\x91\xE7\xBB\x9C \xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    const PageOutcome outcome = Query(c.reply);
    ASSERT_TRUE(outcome.answered);
    EXPECT_EQ(c.success, outcome.success);
    if (!c.success) {
      EXPECT_EQ(c.code, outcome.error_code);
    }
    EXPECT_EQ(c.text, outcome.text);
  }
  // Nothing written: the first byte stays zero.
  host_->set_reply_writer([](const std::wstring&, char*, size_t) {});
  ExpectFailure("anything", -1, "Unknown");
}

TEST_F(QueryBridgeTest, ReadsBadRepliesSafely) {
  StartApp();
  // Invalid UTF-8 arrives as replacement characters.
  host_->set_reply_writer([](const std::wstring&, char* buffer, size_t size) {
    HostMessageWindow::WriteReply(
        "ok:a\xFF"
        "b",
        buffer, size);
  });
  ExpectSuccess("bad",
                "a\xEF\xBF\xBD"
                "b");
  // A reply that fills the whole buffer without a terminator is read to the
  // buffer's end and no further.
  host_->set_reply_writer([](const std::wstring&, char* buffer, size_t size) {
    memset(buffer, 'x', size);
  });
  const PageOutcome full = Query("full");
  ASSERT_TRUE(full.answered);
  EXPECT_EQ(1, full.error_code);
  EXPECT_EQ(std::string(1024 * 1024, 'x'), full.text);
  // The longest reply the grammar allows.
  host_->set_reply_writer([](const std::wstring&, char* buffer, size_t size) {
    HostMessageWindow::WriteReply("ok:" + std::string(size - 4, 'y'), buffer,
                                  size);
  });
  const PageOutcome longest = Query("longest");
  ASSERT_TRUE(longest.success);
  EXPECT_EQ(1024u * 1024u - 4u, longest.text.size());
}

TEST_F(QueryBridgeTest, PersistentQueryIsAnsweredOnceAndCancelledQuietly) {
  StartApp();
  const int query =
      cefsim_page_query(MainBrowserId(), MainFrameId(), "ticks", 1);
  ASSERT_TRUE(query);
  const PageOutcome first = WaitForOutcome(query);
  ASSERT_TRUE(first.success);
  EXPECT_EQ("ticks", first.text);
  ASSERT_TRUE(cefsim_page_query_cancel(MainBrowserId(), MainFrameId(), query));
  ASSERT_TRUE(cefsim_page_sync(MainBrowserId(), kDefaultTimeoutMs));
  // A round trip after the cancel proves it has been through.
  ExpectSuccess("after", "after");
  EXPECT_EQ(1, cefsim_page_wait_outcomes(query, 2, 0));
  EXPECT_EQ(2u, host_->message_count());
}

TEST_F(QueryBridgeTest, LateQueriesFailAtOnceAfterPrevTerm) {
  StartApp();
  kit_.PrevTerm();
  ExpectFailure("late", -2, "Session-Not-Ready");
  EXPECT_EQ(0u, host_->message_count());
}

// A host whose message window lives on the thread that calls OrvCefTerm:
// a query still being served when the host starts shutting down must not
// deadlock the wait for the browsers to close.
TEST_F(QueryBridgeTest, TermServesAQueryInFlightOnItsOwnThread) {
  StartApp();
  struct Window {
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
      if (msg == WM_APP + 8899 && l) {
        HostMessageWindow::WriteReply("ok:served", reinterpret_cast<char*>(l),
                                      1024 * 1024);
        return 0;
      }
      return DefWindowProcW(hwnd, msg, w, l);
    }
  };
  WNDCLASSEXW window_class = {sizeof(window_class)};
  window_class.lpfnWndProc = Window::Proc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"OrvTestSameThreadHost";
  RegisterClassExW(&window_class);
  HWND same_thread =
      CreateWindowExW(0, window_class.lpszClassName, nullptr, 0, 0, 0, 0, 0,
                      HWND_MESSAGE, nullptr, window_class.hInstance, nullptr);
  kit_.SetMsgWnd(same_thread);
  // Wait, without serving it, until CEF's UI thread blocks sending the
  // query to this thread's window; only then start shutting down.
  const int query =
      cefsim_page_query(MainBrowserId(), MainFrameId(), "in flight", 0);
  ASSERT_TRUE(query);
  ASSERT_EQ(WAIT_OBJECT_0,
            MsgWaitForMultipleObjects(0, nullptr, FALSE, kDefaultTimeoutMs,
                                      QS_SENDMESSAGE));
  Terminate();
  EXPECT_FALSE(kit_.Initialized());
  DestroyWindow(same_thread);
}

}  // namespace
}  // namespace orvtest
