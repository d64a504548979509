// The scroll bar hook in its window's hook chain: what older hooks see
// (recorded message sequences), the class-specific procedures, the
// companion hook on a list view's parent, and bad input.
#include <gtest/gtest.h>


#include "ScrollBarTestSupport.h"

using vlmtest::Image;

namespace {

// An older hook that records each message with the state of the window's
// region while the message is handled further down the chain.
class RecorderHook : public CSubclassWnd
{
public:
    // The flag regionSet tells whether the window had a region at the moment the message arrived,
    // which is how the tests see a newer hook's exception section from inside.
    struct Entry { UINT message; WPARAM wParam; bool regionSet; };
    std::vector<Entry> log;
    UINT watch = 0;    // 0: everything

    int CountOf(UINT message) const
    {
        int n = 0;
        for (size_t i = 0; i < log.size(); ++i)
            n += log[i].message == message;
        return n;
    }
    // Returns the first entry for the message, or NULL. The pointer goes into the log, so it is
    // good only until the log grows or is cleared.
    const Entry* Find(UINT message) const
    {
        for (size_t i = 0; i < log.size(); ++i)
            if (log[i].message == message)
                return &log[i];
        return NULL;
    }

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        CRgn probe;
        probe.CreateRectRgn(0, 0, 0, 0);
        // The region is read before the message goes on, so this is the state the newer hook
        // prepared, not what later handlers leave.
        Entry e = { message, wParam, ::GetWindowRgn(m_hookedWnd->m_hWnd, probe) != ERROR };
        // Logged ahead of the call below, so a message stands before those that its own handling
        // sends.
        log.push_back(e);
        return CSubclassWnd::WindowProc(message, wParam, lParam);
    }
};

// A window of a class of its own, with both bars.
HWND CreateBarWindow(CWnd& parent, const wchar_t* className, DWORD style = WS_VSCROLL | WS_HSCROLL)
{
    // The style argument replaces the default bars rather than adding to them: 0 gives a window
    // without bars, and a caller that wants bars plus a class style must pass both.
    return ::CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 20, 20, 200, 120,
                             parent.m_hWnd, (HMENU)55, AfxGetInstanceHandle(), NULL);
}

}  // namespace

// Messages the hook handles go on to the older hook: the non-client paint
// with an update region without the bars, the scrolling and typing with the
// bar area cut out of the window's region, everything else untouched; no
// region is left afterwards.
TEST(ScrollBarHookChain, OlderHooksSeeTheMessagesWithTheBarAreaCutOut)
{
    ControlHost host;
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | WS_VSCROLL | WS_HSCROLL, CRect(20, 20, 220, 160),
                &host, 9);
    RecorderHook older;
    // The order of hooking matters: the hook attached last gets a message first, so the recorder
    // sees what the scroll bar hook passes on.
    older.HookWindow(&edit);
    ProbeHook hook;
    hook.HookWindow(&edit);
    const BarArea area = BarArea::Of(edit.m_hWnd);
    CRect window;
    edit.GetWindowRect(&window);

    // The last column says whether the recorder must find a region while it has the message. It is
    // true for messages that can make the window draw its bars and false for those the hook merely
    // hands on.
    struct Case { const char* name; UINT message; WPARAM wParam; LPARAM lParam; bool regionSet; } cases[] = {
        { "WM_CHAR", WM_CHAR, 'a', 1, true },
        { "WM_VSCROLL", WM_VSCROLL, SB_LINEDOWN, 0, true },
        { "WM_HSCROLL", WM_HSCROLL, SB_LINERIGHT, 0, true },
        { "WM_KEYDOWN", WM_KEYDOWN, VK_DOWN, 1, true },
        { "WM_MOUSEWHEEL", WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0, true },
        { "WM_ENABLE", WM_ENABLE, TRUE, 0, true },
        { "WM_SETTEXT", WM_SETTEXT, 0, (LPARAM)L"text", true },
        { "WM_NCMOUSEMOVE", WM_NCMOUSEMOVE, HTVSCROLL, MAKELPARAM(window.right - 5, window.top + 40), true },
        { "WM_SETCURSOR", WM_SETCURSOR, (WPARAM)edit.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), false },
        { "WM_GETTEXTLENGTH", WM_GETTEXTLENGTH, 0, 0, false },
        { "WM_APP", WM_APP + 5, 1, 2, false },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        // Emptied for each case, so that Find cannot return an entry left by an earlier message.
        older.log.clear();
        // Sent, not posted: when the call returns, the whole chain has run and the log can be
        // read.
        edit.SendMessage(c.message, c.wParam, c.lParam);
        const RecorderHook::Entry* e = older.Find(c.message);
        ASSERT_TRUE(e != NULL) << c.name;
        EXPECT_EQ(c.wParam, e->wParam) << c.name;
        EXPECT_EQ(c.regionSet, e->regionSet) << c.name;
        // A count of 0 shows that each enter had its leave. One left open would keep the bars cut
        // out of the window for good.
        EXPECT_EQ(0, hook.ExceptCount()) << c.name;
        CRgn probe;
        probe.CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(ERROR, ::GetWindowRgn(edit.m_hWnd, probe)) << c.name << ": region left behind";
    }

    // WM_NCPAINT for the whole window reaches the older hook with a region
    // of its own that leaves out the bars.
    struct RegionSpy : CSubclassWnd {
        // The starting values are the opposite of what is expected, so the test also fails when no
        // WM_NCPAINT with a region arrives.
        bool barInside = true, clientFrameInside = false;
        CPoint bar, frame;
        virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
        {
            // A wParam of 1 means the whole window and is no handle; a larger value is a region in
            // screen coordinates. The test sends 1, so the hook must have put a region in its
            // place.
            if (message == WM_NCPAINT && wParam > 1) {
                barInside = ::PtInRegion((HRGN)wParam, bar.x, bar.y) != FALSE;
                clientFrameInside = ::PtInRegion((HRGN)wParam, frame.x, frame.y) != FALSE;
            }
            return CSubclassWnd::WindowProc(message, wParam, lParam);
        }
    } spy;
    // The hook is taken off and put back to get the spy beneath it. Hooked on top, the spy would
    // see the original wParam of 1.
    hook.HookWindow(NULL);
    spy.HookWindow(&edit);
    hook.HookWindow(&edit);
    // The area is in window coordinates and the update region in screen coordinates, so the
    // window's origin is added.
    spy.bar = CPoint(window.left + area.vertical.left + 3, window.top + area.vertical.top + 30);
    // The window's top left pixel lies on its border, which the older hooks must still be asked to
    // paint.
    spy.frame = window.TopLeft();
    edit.SendMessage(WM_NCPAINT, 1, 0);
    EXPECT_FALSE(spy.barInside);
    EXPECT_TRUE(spy.clientFrameInside);
    // Taken off newest first, so that no hook is removed from beneath a newer one.
    hook.HookWindow(NULL);
    spy.HookWindow(NULL);
    older.HookWindow(NULL);
}

// The procedure is chosen by class name; a name that matches none keeps the
// one chosen before. Each class cuts the bar area out around its own
// messages.
TEST(ScrollBarHookChain, ClassSpecificProcedures)
{
    ControlHost host;
    INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES };
    ::InitCommonControlsEx(&icc);
    const wchar_t* plainClass = AfxRegisterWndClass(0);
    // Pairs such as WM_CHAR, cut out for an edit but not for a list box, show that the class
    // decides. The last row is the baseline for an unmatched name with a fresh hook.
    struct Case { const wchar_t* cls; UINT message; WPARAM wParam; bool regionSet; } cases[] = {
        { L"Edit", WM_CHAR, 'x', true },
        { L"ListBox", WM_CTLCOLORLISTBOX, 0, true },
        { L"ListBox", WM_CHAR, 'x', false },
        { WC_LISTVIEWW, LVM_INSERTITEMW, 0, true },
        { WC_LISTVIEWW, WM_CHAR, 'x', false },
        { WC_TREEVIEWW, 0x2100, 0, true },
        { plainClass, WM_CHAR, 'x', false },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        // Styles under which each class keeps both bars while empty.
        DWORD extra = WS_VSCROLL | WS_HSCROLL;
        // A single-line edit shows no scroll bars.
        if (wcscmp(cases[i].cls, L"Edit") == 0)
            extra |= ES_MULTILINE;
        // A list box hides its vertical bar while all items fit, unless this style keeps it there
        // disabled.
        if (wcscmp(cases[i].cls, L"ListBox") == 0)
            extra |= LBS_DISABLENOSCROLL;
        HWND hWnd = CreateBarWindow(host, cases[i].cls, extra);
        ASSERT_TRUE(hWnd != NULL) << i;
        ::ShowScrollBar(hWnd, SB_BOTH, TRUE);
        CWnd wnd;
        // HookWindow takes a CWnd, so the raw handle is wrapped first; DestroyWindow below then
        // ends both window and wrapper's hold on it.
        wnd.Attach(hWnd);
        RecorderHook older;
        older.HookWindow(&wnd);
        // A new hook for each case is essential: a reused one would carry the previous class's
        // procedure into the row with the plain class.
        ProbeHook hook;
        hook.HookWindow(&wnd);
        // LVM_INSERTITEMW reads its item through lParam and needs a real one; the other messages
        // are sent with 0.
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.pszText = (LPWSTR)L"item";
        wnd.SendMessage(cases[i].message, cases[i].wParam, cases[i].message == LVM_INSERTITEMW ? (LPARAM)&item : 0);
        const RecorderHook::Entry* e = older.Find(cases[i].message);
        ASSERT_TRUE(e != NULL) << i;
        EXPECT_EQ(cases[i].regionSet, e->regionSet) << "case " << i;
        hook.HookWindow(NULL);
        older.HookWindow(NULL);
        wnd.DestroyWindow();
    }

    // An edit first, then a window of an unknown class: the edit's
    // procedure stays.
    HWND hEdit = CreateBarWindow(host, L"Edit", WS_VSCROLL | WS_HSCROLL | ES_MULTILINE);
    HWND hPlain = CreateBarWindow(host, plainClass);
    CWnd edit, plain;
    edit.Attach(hEdit);
    plain.Attach(hPlain);
    RecorderHook older;
    older.HookWindow(&plain);
    ProbeHook hook;
    hook.HookWindow(&edit);
    // Moves the same hook from the edit to the plain window without unhooking in between.
    hook.HookWindow(&plain);
    plain.SendMessage(WM_CHAR, 'x', 1);
    ASSERT_TRUE(older.Find(WM_CHAR) != NULL);
    // The table's last row expects no region for WM_CHAR on this class, so a region here can come
    // only from the procedure kept from the edit.
    EXPECT_TRUE(older.Find(WM_CHAR)->regionSet);
    hook.HookWindow(NULL);
    older.HookWindow(NULL);
    edit.DestroyWindow();
    plain.DestroyWindow();
}

// The companion hook on the parent of a list view keeps working after idle
// processing freed the parent's temporary object, and repaints the child's
// bars after each custom-draw notification.
TEST(ScrollBarHookChain, CompanionHookOnTheParentSurvivesIdleProcessing)
{
    INITCOMMONCONTROLSEX icc = { sizeof(icc), ICC_LISTVIEW_CLASSES };
    ::InitCommonControlsEx(&icc);
    HWND hParent = vlmtest::CreateTestWindow(400, 300, WS_POPUP | WS_VISIBLE);
    // The parent must have no permanent CWnd; otherwise FromHandle would return that one, and
    // there would be no temporary object for AfxDeleteTempMaps to free.
    ASSERT_TRUE(CWnd::FromHandlePermanent(hParent) == NULL);
    CListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | WS_VSCROLL | WS_HSCROLL, CRect(10, 10, 210, 160),
                CWnd::FromHandle(hParent), 33);
    // A column of 400 in a list 200 wide gives the horizontal bar something to scroll, and the 50
    // rows do so for the vertical one.
    list.InsertColumn(0, L"name", LVCFMT_LEFT, 400);
    for (int i = 0; i < 50; ++i)
        list.InsertItem(i, L"an item of the list");
    ProbeHook hook;
    hook.HookWindow(&list);
    // Called after hooking, so that a pointer to the parent's temporary object kept by the
    // companion hook would now be stale when the next message reaches the parent.
    AfxDeleteTempMaps();    // what idle processing does
    vlmtest::PumpMessages();

    const BarArea area = BarArea::Of(list.m_hWnd);
    ASSERT_FALSE(area.vertical.IsRectEmpty());
    // Paints the vertical bar magenta directly on the window. Any magenta left later means that
    // the bar was not repainted in between.
    auto spoil = [&] {
        HDC dc = ::GetWindowDC(list.m_hWnd);
        HBRUSH magenta = ::CreateSolidBrush(RGB(255, 0, 255));
        ::FillRect(dc, &area.vertical, magenta);
        ::DeleteObject(magenta);
        ::ReleaseDC(list.m_hWnd, dc);
    };
    spoil();
    // The sender's handle is what the companion goes by; the second notification below differs
    // from this one in that field alone.
    NMHDR header = { list.m_hWnd, 33, (UINT)NM_CUSTOMDRAW };
    NMLVCUSTOMDRAW cd = {};
    cd.nmcd.hdr = header;
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    ::SendMessageW(hParent, WM_NOTIFY, 33, (LPARAM)&cd);
    // Grabbed before any message is pumped, so only the handling of the notification can have
    // removed the magenta.
    Image afterNotify = GrabWindowNow(list.m_hWnd);
    EXPECT_EQ(0, afterNotify.Count(area.vertical, RGB(255, 0, 255)));

    // A notification of another sender does not repaint.
    spoil();
    cd.nmcd.hdr.hwndFrom = hParent;
    ::SendMessageW(hParent, WM_NOTIFY, 33, (LPARAM)&cd);
    // Some magenta must remain. Without this check a hook that repaints at every notification
    // would pass as well.
    EXPECT_GT(GrabWindowNow(list.m_hWnd).Count(area.vertical, RGB(255, 0, 255)), 0);

    // The list's own painting sends the notification.
    list.Invalidate();
    // Sends WM_PAINT at once instead of waiting for the message loop, so the grab below sees the
    // finished painting.
    list.UpdateWindow();
    EXPECT_EQ(0, ForeignBarPixels(list.m_hWnd, hook));
    list.DestroyWindow();
    ::DestroyWindow(hParent);
}

// Bad input never crashes and leaves no region, thread hook or GDI object.
TEST(ScrollBarHookBadInput, Table)
{
    const wchar_t* plainClass = AfxRegisterWndClass(0);
    struct Case {
        const char* name;
        // Each case is run six times, so it must create and destroy its own windows and leave
        // nothing on the host.
        std::function<void(ControlHost&)> run;
    } cases[] = {
        { "zero-sized window with bars", [&](ControlHost& host) {
              HWND h = ::CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | WS_VSCROLL | WS_HSCROLL,
                                         5, 5, 0, 0, host.m_hWnd, NULL, NULL, NULL);
              CWnd w; w.Attach(h);
              ProbeHook hook; hook.HookWindow(&w);
              hook.PaintScrollBars(false);
              // With no area there is nothing to hit, not even at the window's own origin.
              EXPECT_EQ(0, (int)hook.OnSBHitTest(CPoint(5, 5)));
              CRect thumb; hook.GetThumbRect(hook.GetVScrollBarRect(), thumb, 0);
              w.SendMessage(WM_NCPAINT, 1, 0);
              w.SendMessage(WM_SIZE, 0, 0);
              w.DestroyWindow();
          } },
        { "empty range and a page larger than the range", [&](ControlHost& host) {
              HWND h = CreateBarWindow(host, plainClass);
              CWnd w; w.Attach(h);
              ProbeHook hook; hook.HookWindow(&w);
              SCROLLINFO si = { sizeof(si), SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0 };
              w.SetScrollInfo(SB_VERT, &si);
              // Only the range and page change; the flags stay, so this bar too remains on show,
              // disabled. A page of 50 covers the range 0 to 5 and leaves no thumb.
              si.nMax = 5; si.nPage = 50;
              w.SetScrollInfo(SB_HORZ, &si);
              hook.PaintScrollBars(false);
              CRect thumb;
              hook.GetThumbRect(hook.GetVScrollBarRect(), thumb, 0);
              EXPECT_TRUE(thumb.IsRectEmpty());
              hook.GetThumbRect(hook.GetHScrollBarRect(), thumb, 1);
              EXPECT_TRUE(thumb.IsRectEmpty());
              EXPECT_EQ(0, ForeignBarPixels(w.m_hWnd, hook));
              w.DestroyWindow();
          } },
        { "thumb of minimum size", [&](ControlHost& host) {
              HWND h = CreateBarWindow(host, plainClass);
              CWnd w; w.Attach(h);
              ProbeHook hook; hook.HookWindow(&w);
              // A page of 1 in a range of 100000 gives a computed length of 0, which is raised to
              // the minimum of 7.
              SCROLLINFO si = { sizeof(si), SIF_ALL, 0, 100000, 1, 50000, 0 };
              w.SetScrollInfo(SB_VERT, &si);
              CRect thumb;
              hook.GetThumbRect(hook.GetVScrollBarRect(), thumb, 0);
              EXPECT_EQ(7, thumb.Height());
              hook.PaintScrollBars(false);
              w.DestroyWindow();
          } },
        { "window without bars", [&](ControlHost& host) {
              HWND h = CreateBarWindow(host, L"Edit", 0);
              CWnd w; w.Attach(h);
              ProbeHook hook; hook.HookWindow(&w);
              EXPECT_TRUE(hook.GetVScrollBarRect().IsRectEmpty());
              EXPECT_TRUE(hook.GetHScrollBarRect().IsRectEmpty());
              hook.PaintScrollBars(false);
              // For an edit with bars this message opens an exception section; here there is
              // nothing to cut out, and the count must still end at 0.
              w.SendMessage(WM_CHAR, 'a', 1);
              w.SendMessage(WM_NCPAINT, 1, 0);
              EXPECT_EQ(0, hook.ExceptCount());
              w.DestroyWindow();
          } },
        { "unknown class name", [&](ControlHost& host) {
              HWND h = CreateBarWindow(host, plainClass);
              CWnd w; w.Attach(h);
              ProbeHook hook; hook.HookWindow(&w);
              w.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
              EXPECT_EQ(0, ForeignBarPixels(w.m_hWnd, hook));
              w.DestroyWindow();
          } },
        { "hooking twice", [&](ControlHost& host) {
              HWND h = CreateBarWindow(host, L"Edit", WS_VSCROLL | WS_HSCROLL | ES_MULTILINE);
              CWnd w; w.Attach(h);
              RecorderHook older; older.HookWindow(&w);
              // The second call names the window already hooked. The recorder must get a message
              // once, and one HookWindow(NULL) must be enough to undo both calls.
              ProbeHook hook; hook.HookWindow(&w); hook.HookWindow(&w);
              w.SendMessage(WM_APP, 0, 0);
              EXPECT_EQ(1, older.CountOf(WM_APP));
              hook.HookWindow(NULL);
              EXPECT_FALSE(hook.IsHooked());
              // Cleared so that the second count covers only the message sent after unhooking.
              older.log.clear();
              w.SendMessage(WM_APP, 0, 0);
              EXPECT_EQ(1, older.CountOf(WM_APP));
              w.DestroyWindow();
          } },
        { "unhooking an unhooked hook", [&](ControlHost&) {
              ProbeHook hook;
              hook.HookWindow(NULL);
              hook.HookWindow(NULL);
              EXPECT_FALSE(hook.IsHooked());
              // Without a window both calls must return quietly, the hit test with 0.
              hook.PaintScrollBars(true);
              EXPECT_EQ(0, (int)hook.OnSBHitTest(CPoint(1, 1)));
          } },
        { "no painter", [&](ControlHost& host) {
              HWND h = CreateBarWindow(host, L"Edit", WS_VSCROLL | WS_HSCROLL | ES_MULTILINE);
              CWnd w; w.Attach(h);
              // The painter is removed before hooking, so that no painting, not even one that
              // hooking causes, has one to use.
              ProbeHook hook; hook.SetPainter(NULL); hook.HookWindow(&w);
              w.SendMessage(WM_NCPAINT, 1, 0);
              w.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
              hook.PaintScrollBars(false);
              w.DestroyWindow();
          } },
        { "hook destroyed while its window lives", [&](ControlHost& host) {
              HWND h = CreateBarWindow(host, L"Edit", WS_VSCROLL | WS_HSCROLL | ES_MULTILINE);
              CWnd w; w.Attach(h);
              {
                  ProbeHook hook; hook.HookWindow(&w);
                  // This section is left open on purpose: the hook's end has to remove the region,
                  // or the window would stay without its bar area.
                  EXPECT_EQ(1, hook.ExceptScrollBarArea(h, TRUE));
              }
              CRgn probe; probe.CreateRectRgn(0, 0, 0, 0);
              EXPECT_EQ(ERROR, ::GetWindowRgn(h, probe));
              // These go to the window with the hook object gone, so a procedure still pointing to
              // it would show here.
              w.SendMessage(WM_CHAR, 'a', 1);
              w.SendMessage(WM_NCPAINT, 1, 0);
              w.DestroyWindow();
          } },
        { "list box moved and resized (its position changes repaint the bars)", [&](ControlHost& host) {
              HWND h = CreateBarWindow(host, L"ListBox", WS_VSCROLL | WS_HSCROLL | LBS_DISABLENOSCROLL);
              CWnd w; w.Attach(h);
              for (int i = 0; i < 30; ++i)
                  w.SendMessage(LB_ADDSTRING, 0, (LPARAM)L"an item of the list box");
              ProbeHook hook; hook.HookWindow(&w);
              // The two calls change position and size together, first smaller and then larger, so
              // the bars move both ways.
              w.SetWindowPos(NULL, 30, 30, 180, 100, SWP_NOZORDER);
              w.SetWindowPos(NULL, 20, 20, 220, 140, SWP_NOZORDER);
              vlmtest::PumpMessages();
              EXPECT_EQ(0, hook.ExceptCount());
              CRgn probe; probe.CreateRectRgn(0, 0, 0, 0);
              EXPECT_EQ(ERROR, ::GetWindowRgn(h, probe));
              EXPECT_EQ(0, ForeignBarPixels(h, hook));
              w.DestroyWindow();
          } },
        { "window destroyed while hooked", [&](ControlHost& host) {
              HWND h = CreateBarWindow(host, L"Edit", WS_VSCROLL | WS_HSCROLL | ES_MULTILINE);
              CWnd w; w.Attach(h);
              ProbeHook hook; hook.HookWindow(&w);
              w.DestroyWindow();
              // The hook must let go by itself when its window dies, and the painting after that
              // must find no window.
              EXPECT_FALSE(hook.IsHooked());
              hook.PaintScrollBars(false);
          } },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        // Made before the probe and destroyed after the check, so the host's own objects do not
        // count as growth.
        ControlHost host;
        cases[i].run(host);     // once to load what is loaded once
        vlmtest::GdiLeakProbe probe;
        // Five runs make a small leak plain: one object lost per run shows up as a growth of 5.
        for (int k = 0; k < 5; ++k)
            cases[i].run(host);
        vlmtest::PumpMessages();
        EXPECT_LE(probe.Growth(), 0) << cases[i].name;
        // The tracking hook belongs to the thread, not to one window, so one left behind would
        // affect the cases that follow.
        EXPECT_FALSE(ProbeHook::TrackHookInstalled()) << cases[i].name;
    }
}

// A window destroyed during the platform's tracking of a press, and a
// second tracking started while the first runs: no crash, no thread hook
// left, the first hook unhooked with its window.
TEST(ScrollBarHookBadInput, TrackingInterrupted)
{
    {
        EditWithBars f;
        // The text gives the bar a range; a press on a bar with nothing to scroll would start no
        // tracking.
        f.FillText();
        const BarArea area = BarArea::Of(f.hwnd());
        bool hookDuring = false;
        InputScript script;
        script.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, f.ScreenOf(area.vertical, 8, area.vertical.Height() - 8)); });
        // This only injects the press. The message loop then delivers it and enters the tracking
        // loop, which dispatches the timer, so the later steps run inside the tracking.
        script.Add([&] { SendMouse(MOUSEEVENTF_LEFTDOWN); });
        // The flag is read first, because destroying the window may end the tracking and take the
        // thread hook with it.
        script.Add([&] { hookDuring = ProbeHook::TrackHookInstalled(); f.edit.DestroyWindow(); });
        // Releases the button although the window is gone, so that it is not still down for the
        // next test.
        script.Add([&] { SendMouse(MOUSEEVENTF_LEFTUP); });
        // A result of 4 shows that the tracking loop ended or at least let the timer through; a
        // script that got stuck would return fewer.
        EXPECT_EQ(4u, script.Run(120));
        EXPECT_TRUE(hookDuring);
        EXPECT_FALSE(ProbeHook::TrackHookInstalled());
        EXPECT_FALSE(f.hook.IsHooked());
    }
    {
        EditWithBars f, g(0, 0, CRect(20, 170, 220, 290));
        f.FillText();
        g.FillText();
        const BarArea area = BarArea::Of(f.hwnd());
        const CPoint second = g.ScreenOf(area.vertical, 8, area.vertical.Height() - 8);
        int secondPart = -1;
        InputScript script;
        script.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, f.ScreenOf(area.vertical, 8, area.vertical.Height() - 8)); });
        script.Add([&] { SendMouse(MOUSEEVENTF_LEFTDOWN); });
        script.Add([&] {
            // Posted, not sent: a sent press would hold this step for as long as its handling
            // lasts, with m_busy set, and Tick would skip the release that is to end the tracking.
            g.edit.PostMessage(WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(second.x, second.y));
        });
        script.Add([&] { secondPart = g.hook.PressedPart(); });
        script.Add([&] { SendMouse(MOUSEEVENTF_LEFTUP); });
        // An empty step gives the release one more interval to be handled before the script ends
        // and the state is checked.
        script.Add([&] {});
        EXPECT_EQ(6u, script.Run(120));
        EXPECT_FALSE(ProbeHook::TrackHookInstalled());
        // Both hooks must have closed their sections, whichever tracking ended first.
        EXPECT_EQ(0, f.hook.ExceptCount());
        EXPECT_EQ(0, g.hook.ExceptCount());
        EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook));
        EXPECT_EQ(0, ForeignBarPixels(g.hwnd(), g.hook));
        (void)secondPart;
    }
}
