// The shared control mechanisms on real windows: the buffered paint cycle and
// its per-thread surface, WM_PRINTCLIENT and WM_PRINT, hidden default
// processing, the hover tracker and the look flags.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <functional>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

// Checks the paint helpers through a small window class whose picture is a function supplied by
// each test. PaintedWnd sends WM_PAINT to the buffered or the direct path and WM_PRINTCLIENT to
// PrintClient, then the tests read back pixels, DC state, update regions and GDI object counts.
// The buffered path keeps its surface between paints, so the order in which windows are painted is
// part of some tests. Pending messages are pumped first wherever a leftover paint would blur the
// result. The later tests use plain windows to exercise HiddenRepaint, HoverTracker and
// LookFlagsOf.
const COLORREF RED = RGB(255, 0, 0);
const COLORREF BLUE = RGB(0, 0, 255);

// A child window that paints through the shared cycle with a drawing
// function chosen by the test (none: no painter).
class PaintedWnd : public CWnd
{
public:
    // May be empty; WindowProc then passes a null target, which stands for a control without a
    // painter.
    std::function<void(CDC&, const CRect&)> draw;
    bool direct = false;
    // Counts WM_PAINT messages, including those for which nothing is drawn.
    int paints = 0;

    BOOL Create(CWnd* pParent, const CRect& rect, DWORD style = WS_CHILD | WS_VISIBLE)
    {
        return CWnd::Create(AfxRegisterWndClass(0), L"", style, rect, pParent, 1);
    }
    // Gives MemberPaint a member function to point at. Calling an empty std::function throws, so
    // this must be reached only when draw is set.
    void drawAll(CDC& dc, const CRect& client) { draw(dc, client); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Lives on the stack for this one message; the paint functions may use it only until they
        // return.
        MemberPaint<PaintedWnd> target(*this, &PaintedWnd::drawAll);
        PaintTarget* pTarget = draw ? &target : NULL;
        switch (message) {
        case WM_PAINT:
            ++paints;
            if (direct)
                PaintDirect(*this, pTarget);
            else
                PaintBuffered(*this, pTarget);
            // The base class is not called, so the paint function itself has to validate the
            // window; otherwise WM_PAINT would keep coming.
            return 0;
        case WM_PRINTCLIENT:
            PrintClient(*this, (HDC)wParam, pTarget, !direct);
            return 0;
        case WM_ERASEBKGND:
            // Claims the background is erased without touching it, so the pixels a test sees come
            // from the paint path alone.
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void FillRed(CDC& dc, const CRect& client)
{
    dc.FillSolidRect(&client, RED);
}

}  // namespace

TEST(PaintCycle, DrawsThePictureAndCreatesNoGdiObjectPerPaint)
{
    ControlHost host;
    PaintedWnd wnd;
    wnd.draw = FillRed;
    ASSERT_TRUE(wnd.Create(&host, CRect(10, 10, 90, 40)));
    Image first = GrabPainted(wnd);
    EXPECT_TRUE(first.IsUniform(CRect(0, 0, 80, 30), RED));

    // Counted after the first paint, when the surface already exists; from here on the count must
    // stay exactly equal.
    long before = vlmtest::CountLiveGdiObjects();
    for (int i = 0; i < 40; ++i) {
        wnd.Invalidate();
        // Paints at once; without it the 40 invalidations would merge into fewer WM_PAINT
        // messages.
        wnd.UpdateWindow();
    }
    EXPECT_EQ(before, vlmtest::CountLiveGdiObjects());
    // The first grab plus 40 repaints; more are allowed, since the system may ask for extra ones.
    EXPECT_GE(wnd.paints, 41);
}

TEST(PaintCycle, SurfaceGrowsAndEachPictureStartsFromAFreshDcState)
{
    ControlHost host;
    PaintedWnd small, large;
    // Slot 0 belongs to the small window, slot 1 to the large one. The start values are neither a
    // text colour nor a background mode, so a draw function that never ran is noticed.
    COLORREF textSeen[2] = { CLR_INVALID, CLR_INVALID };
    int modeSeen[2] = { 0, 0 };
    CRect clientSeen[2];
    small.draw = [&](CDC& dc, const CRect& c) {
        textSeen[0] = dc.GetTextColor();
        modeSeen[0] = dc.GetBkMode();
        clientSeen[0] = c;
        dc.FillSolidRect(&c, BLUE);
        // Left behind on purpose: the next picture must not see them.
        dc.SetTextColor(RED);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_BOTTOM | TA_RIGHT);
        dc.SetStretchBltMode(HALFTONE);
        dc.SelectStockObject(WHITE_PEN);
    };
    UINT alignSeen = 0;
    int stretchSeen = 0;
    HGDIOBJ penSeen = NULL;
    large.draw = [&](CDC& dc, const CRect& c) {
        textSeen[1] = dc.GetTextColor();
        modeSeen[1] = dc.GetBkMode();
        alignSeen = dc.GetTextAlign();
        stretchSeen = dc.GetStretchBltMode();
        penSeen = ::GetCurrentObject(dc.GetSafeHdc(), OBJ_PEN);
        clientSeen[1] = c;
        dc.FillSolidRect(&c, RED);
    };
    ASSERT_TRUE(small.Create(&host, CRect(0, 0, 20, 10)));
    GrabPainted(small);
    // Created only after the small window has painted, so a surface that served 20 x 10 must now
    // serve 300 x 200 and carries the altered DC state unless that is reset.
    ASSERT_TRUE(large.Create(&host, CRect(0, 50, 300, 250)));
    Image big = GrabPainted(large);
    EXPECT_TRUE(big.IsUniform(CRect(0, 0, 300, 200), RED));
    EXPECT_EQ(CRect(0, 0, 300, 200), clientSeen[1]);
    EXPECT_EQ(RGB(0, 0, 0), textSeen[1]);
    EXPECT_EQ(OPAQUE, modeSeen[1]);
    EXPECT_EQ(UINT(TA_TOP | TA_LEFT), alignSeen);
    EXPECT_EQ(BLACKONWHITE, stretchSeen);
    EXPECT_EQ(::GetStockObject(BLACK_PEN), penSeen);   // the default pen of a fresh DC

    // Back to the small window, on the grown surface.
    small.Invalidate();
    Image again = GrabPainted(small);
    EXPECT_TRUE(again.IsUniform(CRect(0, 0, 20, 10), BLUE));
    // The small window is given its own client area, not the size of the grown surface.
    EXPECT_EQ(CRect(0, 0, 20, 10), clientSeen[0]);
    // Its first picture left red text behind; black shows that its own changes are gone too.
    EXPECT_EQ(RGB(0, 0, 0), textSeen[0]);
}

TEST(PaintCycle, NoPainterDrawsNothingButValidates)
{
    ControlHost host;
    PaintedWnd wnd;
    ASSERT_TRUE(wnd.Create(&host, CRect(10, 10, 60, 30)));
    vlmtest::PumpMessages();
    wnd.Invalidate();
    wnd.UpdateWindow();
    // No update region is left although nothing was drawn: a missing painter must not leave the
    // window asking for paint forever.
    EXPECT_FALSE(::GetUpdateRect(wnd.m_hWnd, NULL, FALSE));

    // A zero-sized window paints nothing and leaves nothing behind.
    PaintedWnd empty;
    empty.draw = FillRed;
    ASSERT_TRUE(empty.Create(&host, CRect(0, 0, 0, 0)));
    long before = vlmtest::CountLiveGdiObjects();
    empty.Invalidate();
    empty.UpdateWindow();
    EXPECT_EQ(before, vlmtest::CountLiveGdiObjects());
}

TEST(PaintCycle, PaintInsideAPaintGetsABufferOfItsOwn)
{
    ControlHost host;
    PaintedWnd inner, outer;
    inner.draw = FillRed;
    ASSERT_TRUE(inner.Create(&host, CRect(0, 0, 40, 20)));
    ASSERT_TRUE(outer.Create(&host, CRect(0, 40, 60, 80)));
    // Settles the first paints while outer has no draw function, so the nested paint happens only
    // in the explicit UpdateWindow below.
    vlmtest::PumpMessages();
    outer.draw = [&](CDC& dc, const CRect& c) {
        dc.FillSolidRect(&c, BLUE);
        inner.Invalidate();
        inner.UpdateWindow();   // the surface is busy with this picture
    };
    outer.Invalidate();
    outer.UpdateWindow();
    // Outer fills its picture before inner paints. If both shared one buffer, inner's red 40 x 20
    // would lie in the top left corner of this blue area.
    EXPECT_TRUE(vlmtest::GrabClient(outer.m_hWnd).IsUniform(CRect(0, 0, 60, 40), BLUE));
    EXPECT_TRUE(vlmtest::GrabClient(inner.m_hWnd).IsUniform(CRect(0, 0, 40, 20), RED));
}

TEST(PaintCycle, PrintClientAndPrintDrawIntoTheGivenDc)
{
    ControlHost host;
    for (bool direct : { false, true }) {
        SCOPED_TRACE(direct ? "direct" : "buffered");
        PaintedWnd wnd;
        wnd.direct = direct;
        wnd.draw = FillRed;
        ASSERT_TRUE(wnd.Create(&host, CRect(0, 0, 30, 20)));
        vlmtest::PumpMessages();

        // Larger than the 30 x 20 window and white at first, so drawing past the right edge of the
        // client area is seen.
        vlmtest::Canvas printed(40, 30);
        wnd.SendMessage(WM_PRINTCLIENT, (WPARAM)printed.dc().m_hDC, PRF_CLIENT);
        Image img = printed.Grab();
        EXPECT_TRUE(img.IsUniform(CRect(0, 0, 30, 20), RED));
        EXPECT_TRUE(img.IsUniform(CRect(30, 0, 40, 30), RGB(255, 255, 255)));

        vlmtest::Canvas whole(40, 30);
        // PaintedWnd has no case for WM_PRINT: the default processing answers PRF_CLIENT by
        // sending WM_PRINTCLIENT to the same window.
        wnd.SendMessage(WM_PRINT, (WPARAM)whole.dc().m_hDC, PRF_CLIENT);
        EXPECT_TRUE(whole.Grab().IsUniform(CRect(0, 0, 30, 20), RED));

        // No painter: the DC is left as it was.
        wnd.draw = nullptr;
        vlmtest::Canvas untouched(40, 30);
        wnd.SendMessage(WM_PRINTCLIENT, (WPARAM)untouched.dc().m_hDC, PRF_CLIENT);
        EXPECT_TRUE(untouched.Grab().IsUniform(CRect(0, 0, 40, 30), RGB(255, 255, 255)));
    }
}

TEST(HiddenRepaint, HidesForTheScopeKeepsOtherStyleChangesAndRepaints)
{
    ControlHost host;
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 40, 20),
                           &host, 1));
    vlmtest::PumpMessages();
    {
        HiddenRepaint hidden(wnd);
        EXPECT_FALSE(wnd.GetStyle() & WS_VISIBLE);
        // What a handler inside the default processing might do.
        wnd.ModifyStyle(WS_TABSTOP, WS_DISABLED);
    }
    DWORD style = wnd.GetStyle();
    // Only the visible bit may be put back. Restoring a whole saved style would bring WS_TABSTOP
    // back and drop WS_DISABLED.
    EXPECT_TRUE(style & WS_VISIBLE);
    EXPECT_TRUE(style & WS_DISABLED);
    EXPECT_FALSE(style & WS_TABSTOP);
    CRect update;
    EXPECT_TRUE(::GetUpdateRect(wnd.m_hWnd, &update, FALSE));
    // The whole client area is invalidated, as any of it may have changed while drawing was
    // suppressed.
    EXPECT_EQ(CRect(0, 0, 40, 20), update);

    // A hidden window stays hidden.
    wnd.ShowWindow(SW_HIDE);
    { HiddenRepaint hidden(wnd); }
    EXPECT_FALSE(wnd.GetStyle() & WS_VISIBLE);
    wnd.ShowWindow(SW_SHOW);

    // Destroyed in between: nothing is touched, nothing else invalidated.
    vlmtest::PumpMessages();
    {
        HiddenRepaint hidden(wnd);
        // The child is hidden when it dies, so it uncovers nothing in the host. The scope then
        // ends on a dead window and must not invalidate with a null handle, which would repaint
        // all windows.
        wnd.DestroyWindow();
    }
    EXPECT_FALSE(::GetUpdateRect(host.m_hWnd, NULL, FALSE));
}

TEST(HoverTracker, StartsAndStopsTheLeaveRequest)
{
    ControlHost host;
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &host, 1));
    vlmtest::PumpMessages();
    CPoint inside(10, 10);
    // The cursor has to be really over the window: otherwise a leave request is answered at once
    // and is no longer there to query.
    wnd.ClientToScreen(&inside);
    ::SetCursorPos(inside.x, inside.y);
    vlmtest::PumpMessages();

    HoverTracker tracker;
    EXPECT_FALSE(tracker.IsTracking());
    EXPECT_TRUE(tracker.Start(wnd));
    EXPECT_TRUE(tracker.IsTracking());
    TRACKMOUSEEVENT query = { sizeof(query), TME_QUERY, NULL, 0 };
    // TME_QUERY fills the structure with the request now in force, so the system's view is checked
    // and not just the tracker's own flag.
    ASSERT_TRUE(_TrackMouseEvent(&query));
    EXPECT_EQ(wnd.m_hWnd, query.hwndTrack);
    EXPECT_TRUE(query.dwFlags & TME_LEAVE);

    tracker.Stop();
    EXPECT_FALSE(tracker.IsTracking());
    TRACKMOUSEEVENT after = { sizeof(after), TME_QUERY, NULL, 0 };
    _TrackMouseEvent(&after);
    EXPECT_NE(wnd.m_hWnd, after.hwndTrack);

    // No window: refused, nothing to stop.
    HoverTracker none;
    EXPECT_FALSE(none.Start((HWND)NULL));
    none.Stop();
}

TEST(LookFlags, CollectsHotPressedFocusAndDisabled)
{
    ControlHost host;
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &host, 1));
    EXPECT_EQ(0u, LookFlagsOf(wnd, false, false));
    EXPECT_EQ(UINT(LOOK_FLAG_HOT | LOOK_FLAG_PRESSED), LookFlagsOf(wnd, true, true));
    wnd.SetFocus();
    EXPECT_EQ(UINT(LOOK_FLAG_FOCUSED), LookFlagsOf(wnd, false, false));
    wnd.EnableWindow(FALSE);
    // Tests the one bit only and leaves open whether a disabled window still counts as focused.
    EXPECT_TRUE(LookFlagsOf(wnd, false, false) & LOOK_FLAG_DISABLED);
    CWnd none;
    // Without a window only the flags passed in remain. GetFocus can return NULL, and comparing
    // that with a null handle would wrongly report focus.
    EXPECT_EQ(UINT(LOOK_FLAG_HOT), LookFlagsOf(none, true, false));
}
