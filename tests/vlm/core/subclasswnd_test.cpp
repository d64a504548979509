// CSubclassWnd chains on a real window of the class layer: order, passing on
// and swallowing, unhooking from anywhere in the chain, destruction of the
// window and of hook objects, the current-message record, ScreenToWindow.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VlmTest.h"
#include "core/SubclassWnd.h"

namespace {

const UINT kPing = WM_APP + 1;
const UINT kOther = WM_APP + 2;

// Who saw which message with which wParam, in order, across the hooks and
// the window's own procedure.
struct Seen {
    std::string who;
    UINT message;
    WPARAM wParam;
    bool operator==(const Seen& o) const { return who == o.who && message == o.message && wParam == o.wParam; }
};
std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    return os << s.who << ":" << std::hex << s.message << "/" << std::dec << s.wParam;
}
std::vector<Seen> g_log;

// Only the test's own messages and WM_NCDESTROY.
bool Interesting(UINT message)
{
    return message >= WM_APP || message == WM_NCDESTROY;
}

// A window whose procedure is the class layer's; it logs what its message
// map would see, and what the layer's current-message record says.
class TargetWnd : public CWnd {
public:
    WNDPROC procAtNcDestroy = NULL;

    BOOL Create()
    {
        return CreateEx(0, AfxRegisterWndClass(0), L"target", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        CRect(40, 30, 240, 180), NULL, 0);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (Interesting(message)) {
            g_log.push_back({"wnd", message, wParam});
            const MSG* current = GetCurrentMessage();
            if (current->wParam != wParam)
                g_log.push_back({"wnd-record", current->message, current->wParam});
        }
        if (message == WM_NCDESTROY)
            procAtNcDestroy = (WNDPROC)::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC);
        if (message == kPing || message == kOther)
            return 7;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A hook that logs and then does what its test asks (by default: passes the
// message on with Default()).
class Hook : public CSubclassWnd {
public:
    typedef std::function<LRESULT(Hook&, UINT, WPARAM, LPARAM)> Handler;

    explicit Hook(const char* name) : m_name(name) {}

    Handler onPing;     // for kPing only

    LRESULT CallDefault() { return Default(); }
    LRESULT CallBase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return CSubclassWnd::WindowProc(message, wParam, lParam);
    }
    using CSubclassWnd::ScreenToWindow;
    CWnd* HookedWindow() const { return m_hookedWnd; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (Interesting(message))
            g_log.push_back({m_name, message, wParam});
        if (message == kPing && onPing)
            return onPing(*this, message, wParam, lParam);
        return Default();
    }

private:
    std::string m_name;
};

class SubclassWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        ASSERT_TRUE(m_wnd.Create());
        m_ownProc = (WNDPROC)::GetWindowLongPtrW(m_wnd.m_hWnd, GWLP_WNDPROC);
    }
    void TearDown() override
    {
        if (::IsWindow(m_wnd.m_hWnd))
            m_wnd.DestroyWindow();
    }

    // The log of one kPing sent with the given wParam; *result gets its answer.
    std::vector<Seen> Ping(WPARAM wParam = 1, LRESULT* result = NULL)
    {
        g_log.clear();
        LRESULT r = m_wnd.SendMessage(kPing, wParam, 0);
        if (result)
            *result = r;
        return g_log;
    }
    WNDPROC CurrentProc() const { return (WNDPROC)::GetWindowLongPtrW(m_wnd.m_hWnd, GWLP_WNDPROC); }

    static std::vector<Seen> Path(std::initializer_list<const char*> who, WPARAM wParam = 1)
    {
        std::vector<Seen> path;
        for (const char* w : who)
            path.push_back({w, kPing, wParam});
        return path;
    }

    TargetWnd m_wnd;
    WNDPROC m_ownProc = NULL;
};

TEST_F(SubclassWndTest, NewestHookFirstAndUnhookingRestoresTheProcedure)
{
    Hook a("A"), b("B");
    EXPECT_FALSE(a.IsHooked());
    EXPECT_TRUE(a.IsKindOf(RUNTIME_CLASS(CSubclassWnd)));
    EXPECT_STREQ("CSubclassWnd", RUNTIME_CLASS(CSubclassWnd)->m_lpszClassName);

    EXPECT_TRUE(a.HookWindow(&m_wnd));
    EXPECT_TRUE(b.HookWindow(&m_wnd));
    EXPECT_TRUE(a.IsHooked() && b.IsHooked());
    EXPECT_NE(m_ownProc, CurrentProc());
    LRESULT result = 0;
    EXPECT_EQ(Path({"B", "A", "wnd"}), Ping(1, &result));
    EXPECT_EQ(7, result);

    EXPECT_TRUE(b.HookWindow(NULL));
    EXPECT_FALSE(b.IsHooked());
    EXPECT_EQ(Path({"A", "wnd"}), Ping());
    EXPECT_NE(m_ownProc, CurrentProc());

    EXPECT_TRUE(a.HookWindow(NULL));
    EXPECT_EQ(m_ownProc, CurrentProc());
    EXPECT_EQ(Path({"wnd"}), Ping());

    // Hooked again afresh after a full unhook.
    b.HookWindow(&m_wnd);
    EXPECT_EQ(Path({"B", "wnd"}), Ping());
    b.HookWindow(NULL);
    EXPECT_EQ(m_ownProc, CurrentProc());
}

TEST_F(SubclassWndTest, UnhookingFromTheMiddleRelinksTheChain)
{
    Hook a("A"), b("B"), c("C");
    a.HookWindow(&m_wnd);
    b.HookWindow(&m_wnd);
    c.HookWindow(&m_wnd);
    const WNDPROC hooked = CurrentProc();

    b.HookWindow(NULL);
    EXPECT_EQ(Path({"C", "A", "wnd"}), Ping());
    EXPECT_EQ(hooked, CurrentProc());

    // The oldest, then the last one.
    a.HookWindow(NULL);
    EXPECT_EQ(Path({"C", "wnd"}), Ping());
    c.HookWindow(NULL);
    EXPECT_EQ(m_ownProc, CurrentProc());
}

TEST_F(SubclassWndTest, SwallowedMessagesGoNoFurther)
{
    Hook a("A"), b("B");
    a.HookWindow(&m_wnd);
    b.HookWindow(&m_wnd);
    b.onPing = [](Hook&, UINT, WPARAM, LPARAM) -> LRESULT { return 42; };
    LRESULT result = 0;
    EXPECT_EQ(Path({"B"}), Ping(1, &result));
    EXPECT_EQ(42, result);
}

TEST_F(SubclassWndTest, WindowDestroyedWhileHooked)
{
    Hook a("A"), b("B"), c("C");
    a.HookWindow(&m_wnd);
    b.HookWindow(&m_wnd);
    c.HookWindow(&m_wnd);
    g_log.clear();
    m_wnd.DestroyWindow();

    std::vector<Seen> ncDestroy;
    for (const Seen& s : g_log)
        if (s.message == WM_NCDESTROY)
            ncDestroy.push_back(s);
    EXPECT_EQ((std::vector<Seen>{{"wnd", WM_NCDESTROY, 0}}), ncDestroy);
    EXPECT_EQ(m_ownProc, m_wnd.procAtNcDestroy);
    EXPECT_FALSE(a.IsHooked());
    EXPECT_FALSE(b.IsHooked());
    EXPECT_FALSE(c.IsHooked());

    // The hooks can go on another window.
    TargetWnd other;
    ASSERT_TRUE(other.Create());
    b.HookWindow(&other);
    g_log.clear();
    other.SendMessage(kPing, 1, 0);
    EXPECT_EQ(Path({"B", "wnd"}), g_log);
    other.DestroyWindow();
    EXPECT_FALSE(b.IsHooked());
}

// A hook object that dies while hooked takes itself out of the chain,
// wherever it is in it.
TEST_F(SubclassWndTest, HookDestroyedWhileHooked)
{
    Hook a("A");
    a.HookWindow(&m_wnd);
    {
        Hook b("B"), c("C");
        b.HookWindow(&m_wnd);
        c.HookWindow(&m_wnd);
        {
            Hook d("D");
            d.HookWindow(&m_wnd);
        }
        EXPECT_EQ(Path({"C", "B", "A", "wnd"}), Ping());
        // b dies before c here: b is in the middle of the chain.
        b.~Hook();
        new (&b) Hook("B2");
        EXPECT_EQ(Path({"C", "A", "wnd"}), Ping());
    }
    EXPECT_EQ(Path({"A", "wnd"}), Ping());
    {
        Hook last("L");
        a.HookWindow(NULL);
        last.HookWindow(&m_wnd);
    }
    EXPECT_EQ(m_ownProc, CurrentProc());
    EXPECT_EQ(Path({"wnd"}), Ping());
}

// Both ways of passing a message on with other values reach the next older
// hook; an older hook that passes on with Default() forwards what the record
// says at that moment. Afterwards the record is what it was before.
TEST_F(SubclassWndTest, ChangedValuesReachOlderHooksAndTheRecordIsRestored)
{
    Hook a("A"), b("B");
    a.HookWindow(&m_wnd);
    b.HookWindow(&m_wnd);

    struct Way {
        const char* name;
        Hook::Handler handler;
    };
    MSG recordAfter = {};
    const Way ways[] = {
        {"record changed around Default",
         [&](Hook& h, UINT, WPARAM, LPARAM) -> LRESULT {
             MSG& record = AfxGetThreadState()->m_lastSentMsg;
             const WPARAM old = record.wParam;
             record.wParam = 99;
             LRESULT r = h.CallDefault();
             record.wParam = old;
             recordAfter = record;
             return r;
         }},
        {"base WindowProc with other values",
         [&](Hook& h, UINT message, WPARAM, LPARAM lParam) -> LRESULT {
             LRESULT r = h.CallBase(message, 99, lParam);
             recordAfter = AfxGetThreadState()->m_lastSentMsg;
             return r;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        b.onPing = way.handler;
        AfxGetThreadState()->m_lastSentMsg.message = WM_NULL;
        const MSG before = AfxGetThreadState()->m_lastSentMsg;
        std::vector<Seen> seen = Ping(1);
        // A passes the message on with Default(), which reads the record: the
        // window sees 99 only where B changed the record itself.
        const bool recordChanged = std::string(way.name) == "record changed around Default";
        std::vector<Seen> expected = {{"B", kPing, 1}, {"A", kPing, 99}, {"wnd", kPing, recordChanged ? 99u : 1u}};
        EXPECT_EQ(expected, seen);
        EXPECT_EQ(kPing, recordAfter.message);
        EXPECT_EQ(1u, recordAfter.wParam);
        const MSG after = AfxGetThreadState()->m_lastSentMsg;
        EXPECT_EQ(before.hwnd, after.hwnd);
        EXPECT_EQ(before.message, after.message);
        EXPECT_EQ(before.wParam, after.wParam);
        EXPECT_EQ(before.lParam, after.lParam);
    }
}

// A hook that sends another message to its window sees its own message in
// the record again once the nested one is done.
TEST_F(SubclassWndTest, NestedMessagesRestoreTheRecord)
{
    Hook a("A");
    a.HookWindow(&m_wnd);
    MSG recordAfter = {};
    a.onPing = [&](Hook& h, UINT, WPARAM, LPARAM) -> LRESULT {
        h.HookedWindow()->SendMessage(kOther, 5, 6);
        recordAfter = AfxGetThreadState()->m_lastSentMsg;
        return h.CallDefault();
    };
    std::vector<Seen> seen = Ping(3);
    EXPECT_EQ((std::vector<Seen>{{"A", kPing, 3}, {"A", kOther, 5}, {"wnd", kOther, 5}, {"wnd", kPing, 3}}),
              seen);
    EXPECT_EQ(m_wnd.m_hWnd, recordAfter.hwnd);
    EXPECT_EQ(kPing, recordAfter.message);
    EXPECT_EQ(3u, recordAfter.wParam);
}

TEST_F(SubclassWndTest, ScreenToWindow)
{
    Hook a("A");
    CPoint point(5, 5);
    CRect rect(1, 2, 3, 4);
    EXPECT_FALSE(a.ScreenToWindow(&point));
    EXPECT_FALSE(a.ScreenToWindow(&rect));
    EXPECT_EQ(CPoint(5, 5), point);
    EXPECT_EQ(CRect(1, 2, 3, 4), rect);

    a.HookWindow(&m_wnd);
    CRect window;
    m_wnd.GetWindowRect(&window);
    // The caption puts the client origin away from the window's.
    CPoint client(0, 0);
    m_wnd.ClientToScreen(&client);
    ASSERT_NE(window.TopLeft(), client);

    point = window.TopLeft();
    EXPECT_TRUE(a.ScreenToWindow(&point));
    EXPECT_EQ(CPoint(0, 0), point);
    point = client;
    EXPECT_TRUE(a.ScreenToWindow(&point));
    EXPECT_EQ(CPoint(client - window.TopLeft()), point);

    rect = CRect(window.left + 3, window.top + 4, window.right, window.bottom);
    EXPECT_TRUE(a.ScreenToWindow(&rect));
    EXPECT_EQ(CRect(3, 4, window.Width(), window.Height()), rect);

    // The window is gone: the hook was unhooked with it.
    m_wnd.DestroyWindow();
    point = CPoint(5, 5);
    EXPECT_FALSE(a.ScreenToWindow(&point));
    EXPECT_EQ(CPoint(5, 5), point);
}

}  // namespace

// A hook that unhooks itself while it handles a message and passes it on
// (Default or the base WindowProc) still hands it to the hook that was next
// older, or from the oldest to the procedure it had replaced; afterwards the
// chain goes on without it.
TEST_F(SubclassWndTest, HookRemovingItselfStillPassesTheMessageOn)
{
    enum Who { NEWEST, OLDEST, ONLY };
    struct Case {
        const char* name;
        Who who;
        bool base;  // the base WindowProc instead of Default
        std::vector<Seen> first, after;
    } cases[] = {
        {"newest, Default", NEWEST, false, Path({"B", "A", "wnd"}), Path({"A", "wnd"})},
        {"newest, base", NEWEST, true, Path({"B", "A", "wnd"}), Path({"A", "wnd"})},
        {"oldest, Default", OLDEST, false, Path({"B", "A", "wnd"}), Path({"B", "wnd"})},
        {"oldest, base", OLDEST, true, Path({"B", "A", "wnd"}), Path({"B", "wnd"})},
        {"only, Default", ONLY, false, Path({"A", "wnd"}), Path({"wnd"})},
        {"only, base", ONLY, true, Path({"A", "wnd"}), Path({"wnd"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hook a("A"), b("B");
        a.HookWindow(&m_wnd);
        if (c.who != ONLY)
            b.HookWindow(&m_wnd);
        Hook& leaving = c.who == NEWEST ? b : a;
        leaving.onPing = [&c](Hook& self, UINT message, WPARAM wParam, LPARAM lParam) {
            self.HookWindow(NULL);
            return c.base ? self.CallBase(message, wParam, lParam) : self.CallDefault();
        };
        LRESULT result = 0;
        EXPECT_EQ(c.first, Ping(1, &result));
        EXPECT_EQ(7, result);
        EXPECT_FALSE(leaving.IsHooked());
        EXPECT_EQ(c.after, Ping(1, &result));
        EXPECT_EQ(7, result);
        if (c.who == ONLY)
            EXPECT_EQ(m_ownProc, CurrentProc());
        a.HookWindow(NULL);
        b.HookWindow(NULL);
        EXPECT_EQ(m_ownProc, CurrentProc());
    }
}
