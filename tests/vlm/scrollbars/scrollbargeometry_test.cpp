// Geometry of the scroll bar hook: bar, button and thumb rectangles, part
// codes at points, CanScrollMore, the bar region and its nesting sections.
#include <gtest/gtest.h>

#include "ScrollBarTestSupport.h"

namespace {

// A plain child window without a frame whose client area has an exact size.
struct BarWindow {
    // Members are destroyed in reverse order of declaration: first the hook, then the window it
    // watches, then the host that is the window's parent. Keep this order when adding members.
    ControlHost host;
    CWnd wnd;
    ProbeHook hook;
    BarWindow(DWORD bars, int clientWidth, int clientHeight, DWORD exStyle = 0)
    {
        // The bars take their room out of the window, so their size is added on top: with metrics
        // of 17, both bars and a 200 x 117 client area, the window is 217 x 134. It has no border,
        // so the client area starts at the window's corner unless the vertical bar is on the left.
        const int cx = (bars & WS_VSCROLL) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
        const int cy = (bars & WS_HSCROLL) ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
        wnd.CreateEx(exStyle, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW),
                                                  (HBRUSH)::GetStockObject(WHITE_BRUSH)),
                     L"bars", WS_CHILD | WS_VISIBLE | bars,
                     CRect(CPoint(30, 20), CSize(clientWidth + cx, clientHeight + cy)), &host, 7);
        hook.HookWindow(&wnd);
        vlmtest::PumpMessages();
    }
    void SetInfo(int nBar, int nMax, UINT nPage, int nPos)
    {
        // SIF_DISABLENOSCROLL keeps a bar with nothing to scroll on show, disabled. Without it
        // nMax 9 with a page of 10 would hide the bar and let the client area grow, and rectangles
        // taken before would no longer fit.
        SCROLLINFO si = { sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, nMax, nPage, nPos, 0 };
        wnd.SetScrollInfo(nBar, &si, TRUE);
    }
    // Turns a point in window coordinates, as the hook's rectangles use them, into the screen
    // coordinates that the bar region and OnSBHitTest work in.
    CPoint Screen(int x, int y)
    {
        CRect w;
        wnd.GetWindowRect(&w);
        return CPoint(w.left + x, w.top + y);
    }
};

}  // namespace

TEST(ScrollBarGeometry, BarRectanglesInWindowCoordinates)
{
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL), cy = ::GetSystemMetrics(SM_CYHSCROLL);
    struct Case {
        DWORD bars, exStyle;
        // An empty rectangle stands for an absent bar. A bar on the left pushes the horizontal one
        // right by cx: with a metric of 17 it runs from 17 to 217.
        CRect vertical, horizontal;
    } cases[] = {
        { WS_VSCROLL, 0, CRect(200, 0, 200 + cx, 117), CRect() },
        { WS_HSCROLL, 0, CRect(), CRect(0, 117, 200, 117 + cy) },
        { WS_VSCROLL | WS_HSCROLL, 0, CRect(200, 0, 200 + cx, 117), CRect(0, 117, 200, 117 + cy) },
        { WS_VSCROLL, WS_EX_LEFTSCROLLBAR, CRect(0, 0, cx, 117), CRect() },
        { WS_VSCROLL | WS_HSCROLL, WS_EX_LEFTSCROLLBAR, CRect(0, 0, cx, 117), CRect(cx, 117, cx + 200, 117 + cy) },
        { 0, 0, CRect(), CRect() },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        BarWindow w(c.bars, 200, 117, c.exStyle);
        EXPECT_EQ(c.vertical, w.hook.GetVScrollBarRect()) << "case " << i;
        EXPECT_EQ(c.horizontal, w.hook.GetHScrollBarRect()) << "case " << i;
        HRGN hRgn = NULL;
        // The result tells whether the window has bars. The region handed back is the caller's to
        // delete.
        EXPECT_EQ(c.bars != 0, scrollBarRegion(w.wnd.m_hWnd, hRgn)) << "case " << i;
        // The corner belongs to the region exactly when both bars exist.
        CPoint corner = w.Screen(c.vertical.left + 2, c.horizontal.top + 2);
        // With one bar the missing rectangle is all zeros, which moves the point: for a lone
        // vertical bar to (202, 2), inside the bar itself. Two bars give a real corner, at (202,
        // 119) with the vertical bar on the right.
        if (c.bars == (WS_VSCROLL | WS_HSCROLL))
            EXPECT_TRUE(::PtInRegion(hRgn, corner.x, corner.y)) << "case " << i;
        // With the bar on the left the client area begins at cx, so the point moves right by as
        // much to stay clear of the bar.
        CPoint client = w.Screen(c.exStyle ? cx + 50 : 50, 50);
        EXPECT_FALSE(::PtInRegion(hRgn, client.x, client.y)) << "case " << i;
        ::DeleteObject(hRgn);
    }
}

TEST(ScrollBarGeometry, ButtonSquares)
{
    // This hook has no window: the squares follow from the rectangle and the selector alone, so
    // the numbers hold whatever the system's metrics are.
    ProbeHook hook;
    struct Case {
        CRect bar; UINT nBar; CRect first, second;
    } cases[] = {
        { CRect(200, 0, 217, 117), 0, CRect(200, 0, 217, 17), CRect(200, 100, 217, 117) },
        { CRect(0, 117, 200, 134), 1, CRect(0, 117, 17, 134), CRect(183, 117, 200, 134) },
        { CRect(0, 117, 200, 134), 2, CRect(0, 117, 200, 134), CRect(0, 117, 200, 134) },
        // A bar shorter than its two buttons: the squares overlap.
        { CRect(0, 0, 17, 20), 0, CRect(0, 0, 17, 17), CRect(0, 3, 17, 20) },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        CRect first, second;
        // Each square has the bar's thickness as its side, and the second is measured back from
        // the far end: 117 - 17 = 100 down, 200 - 17 = 183 across. A bar 20 long puts it at 3,
        // before the first ends at 17. Selector 2 yields the whole bar twice.
        hook.GetButtonRect(cases[i].bar, first, second, cases[i].nBar);
        EXPECT_EQ(cases[i].first, first) << "case " << i;
        EXPECT_EQ(cases[i].second, second) << "case " << i;
    }
}

// The thumb of a 17 x 117 vertical bar over a client area 117 high (track
// 83), and of a horizontal bar 200 wide.
TEST(ScrollBarGeometry, ThumbFromTheScrollInformation)
{
    BarWindow w(WS_VSCROLL | WS_HSCROLL, 200, 117);
    // The scroll information comes from the hooked window but the bar rectangle from the caller,
    // so the thickness can be fixed at 17 here.
    const CRect vbar(0, 0, 17, 117), hbar(0, 0, 200, 17);
    struct Case {
        int nBar, nMax; UINT nPage; int nPos;
        int start, end;     // along the bar; both 0: no thumb
    } cases[] = {
        { SB_VERT, 99, 10, 0, 17, 24 },
        { SB_VERT, 99, 10, 90, 93, 100 },      // ends at the down button's top
        { SB_VERT, 99, 10, 45, 55, 62 },       // 76 * 45 / 90 = 38
        { SB_VERT, 99, 50, 0, 17, 58 },        // 49 * 83 / 99 = 41
        { SB_VERT, 99, 1, 0, 17, 24 },         // computed 0: the minimum of 7
        { SB_VERT, 99, 0, 0, 17, 24 },         // computed negative: 7
        { SB_VERT, 9, 10, 0, 0, 0 },           // everything visible
        { SB_VERT, 0, 0, 0, 0, 0 },            // nMax 0
        { SB_HORZ, 99, 10, 0, 17, 24 },        // track 200 - 34 = 166: 9 * 166 / 99 = 15
        { SB_HORZ, 99, 10, 90, 168, 183 },
    };
    // The horizontal rows get their final numbers here, by index: row 8 ends at 32, row 9 runs
    // from 168 to 183. A row inserted above them shifts the indices.
    cases[8].end = 17 + 15;
    cases[9].start = 17 + (166 - 15);
    cases[9].end = cases[9].start + 15;
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        w.SetInfo(c.nBar, c.nMax, c.nPage, c.nPos);
        CRect thumb;
        const bool vertical = c.nBar == SB_VERT;
        w.hook.GetThumbRect(vertical ? vbar : hbar, thumb, vertical ? 0 : 1);
        // Zeros can mark "no thumb" because a real one starts at 17 or later, after the first
        // button.
        if (c.start == 0 && c.end == 0) {
            EXPECT_TRUE(thumb.IsRectEmpty()) << "case " << i;
            continue;
        }
        const CRect expected = vertical ? CRect(0, c.start, 17, c.end) : CRect(c.start, 0, c.end, 17);
        EXPECT_EQ(expected, thumb) << "case " << i;
    }
    // Filled beforehand, so that an empty result proves the call cleared the rectangle and did not
    // just leave it alone.
    CRect thumb(1, 2, 3, 4);
    w.hook.GetThumbRect(vbar, thumb, 2);
    EXPECT_TRUE(thumb.IsRectEmpty()) << "unknown selector";
}

TEST(ScrollBarGeometry, PartCodesAtPoints)
{
    BarWindow w(WS_VSCROLL | WS_HSCROLL, 200, 117);
    w.SetInfo(SB_VERT, 99, 10, 0);
    w.SetInfo(SB_HORZ, 99, 10, 0);
    const CRect v = w.hook.GetVScrollBarRect(), h = w.hook.GetHScrollBarRect();
    const int cx = v.Width(), cy = h.Height();
    CRect vthumb, hthumb;
    // The thumbs are asked of the hook, as their place depends on the system's metrics; the points
    // below are set relative to them.
    w.hook.GetThumbRect(v, vthumb, 0);
    w.hook.GetThumbRect(h, hthumb, 1);
    // The codes for the vertical bar end in 1, those for the horizontal one in 2. Shaft, corner
    // and client area all give 0, so a caller cannot tell the shaft from a point outside the bars
    // by the code.
    struct Case { const char* name; CPoint at; int part; } cases[] = {
        { "up arrow", CPoint(v.left + 3, v.top + 3), 0x0111 },
        { "down arrow", CPoint(v.left + 3, v.bottom - 3), 0x0121 },
        { "vertical thumb", CPoint(v.left + 3, vthumb.top + 2), 0x1001 },
        { "vertical shaft", CPoint(v.left + 3, vthumb.bottom + 10), 0 },
        { "left arrow", CPoint(h.left + 3, h.top + 3), 0x0112 },
        { "right arrow", CPoint(h.right - 3, h.top + 3), 0x0122 },
        { "horizontal thumb", CPoint(hthumb.left + 2, h.top + 3), 0x1002 },
        { "horizontal shaft", CPoint(hthumb.right + 10, h.top + 3), 0 },
        { "corner", CPoint(v.left + cx / 2, h.top + cy / 2), 0 },
        { "client", CPoint(50, 50), 0 },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
        EXPECT_EQ(cases[i].part, (int)w.hook.OnSBHitTest(w.Screen(cases[i].at.x, cases[i].at.y))) << cases[i].name;

    // Everything visible: no thumb, the buttons still answer.
    w.SetInfo(SB_VERT, 9, 10, 0);
    // The rectangle v still holds, because SetInfo keeps the disabled bar in place.
    EXPECT_EQ(0, (int)w.hook.OnSBHitTest(w.Screen(v.left + 3, v.top + 40)));
    EXPECT_EQ(0x0111, (int)w.hook.OnSBHitTest(w.Screen(v.left + 3, v.top + 3)));
}

TEST(ScrollBarGeometry, CanScrollMorePerRequestAndPosition)
{
    BarWindow w(WS_VSCROLL | WS_HSCROLL, 200, 117);
    // The last position is nMax - nPage + 1, so 99 - 10 + 1 = 90 counts as the end. With nMax 5
    // and a page of 10 it is below 0, and position 0 is already past it.
    struct Case { int nMax; UINT nPage; int nPos; bool lineUp, pageUp, top, lineDown, pageDown, bottom, thumb; } cases[] = {
        { 99, 10, 0, false, false, false, true, true, true, true },      // at the start
        { 99, 10, 90, true, true, true, false, false, false, true },     // at the end
        { 99, 10, 45, true, true, true, true, true, true, true },        // in between
        { 5, 10, 0, true, true, true, false, false, false, true },       // one page holds all: the end wins
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& c = cases[i];
        // SB_HORZ is 0 and SB_VERT is 1, so this covers both bars. The up and down requests have
        // the same values as left and right.
        for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
            w.SetInfo(bar, c.nMax, c.nPage, c.nPos);
            EXPECT_EQ(c.lineUp, w.hook.CanScrollMore(bar, SB_LINEUP)) << i << " bar " << bar;
            EXPECT_EQ(c.pageUp, w.hook.CanScrollMore(bar, SB_PAGEUP)) << i << " bar " << bar;
            EXPECT_EQ(c.top, w.hook.CanScrollMore(bar, SB_TOP)) << i << " bar " << bar;
            EXPECT_EQ(c.lineDown, w.hook.CanScrollMore(bar, SB_LINEDOWN)) << i << " bar " << bar;
            EXPECT_EQ(c.pageDown, w.hook.CanScrollMore(bar, SB_PAGEDOWN)) << i << " bar " << bar;
            EXPECT_EQ(c.bottom, w.hook.CanScrollMore(bar, SB_BOTTOM)) << i << " bar " << bar;
            EXPECT_EQ(c.thumb, w.hook.CanScrollMore(bar, SB_THUMBPOSITION)) << i << " bar " << bar;
        }
    }
}

// Sections nest; only the outermost one sets and removes the region, which
// cuts the bars and the corner out of the window.
TEST(ScrollBarGeometry, ExceptionSectionsNest)
{
    BarWindow w(WS_VSCROLL | WS_HSCROLL, 200, 117);
    HWND hWnd = w.wnd.m_hWnd;
    CRgn probe;
    // GetWindowRgn copies into a region that must exist already; it returns ERROR when the window
    // has none set.
    probe.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(ERROR, ::GetWindowRgn(hWnd, probe));
    // The return value is the nesting depth after the call.
    EXPECT_EQ(1, w.hook.ExceptScrollBarArea(hWnd, TRUE));
    ASSERT_NE(ERROR, ::GetWindowRgn(hWnd, probe));
    const CRect v = w.hook.GetVScrollBarRect(), h = w.hook.GetHScrollBarRect();
    EXPECT_TRUE(probe.PtInRegion(50, 50));
    EXPECT_FALSE(probe.PtInRegion(v.left + 2, 40));
    EXPECT_FALSE(probe.PtInRegion(40, h.top + 2));
    EXPECT_FALSE(probe.PtInRegion(v.left + 2, h.top + 2));
    EXPECT_EQ(2, w.hook.ExceptScrollBarArea(hWnd, TRUE));
    EXPECT_EQ(1, w.hook.ExceptScrollBarArea(hWnd, FALSE));
    EXPECT_NE(ERROR, ::GetWindowRgn(hWnd, probe)) << "the inner leave keeps the region";
    EXPECT_EQ(0, w.hook.ExceptScrollBarArea(hWnd, FALSE));
    EXPECT_EQ(ERROR, ::GetWindowRgn(hWnd, probe));
    // The depth stops at 0. A negative one would keep the next enter from being the outermost, and
    // the section below expects 1 again.
    EXPECT_EQ(0, w.hook.ExceptScrollBarArea(hWnd, FALSE)) << "one leave too many";

    // A window with a region of its own: the section cuts the bars out of
    // it, and gives it back afterwards.
    ::SetWindowRgn(hWnd, ::CreateRectRgn(0, 0, 150, 200), FALSE);
    EXPECT_EQ(1, w.hook.ExceptScrollBarArea(hWnd, TRUE));
    ASSERT_NE(ERROR, ::GetWindowRgn(hWnd, probe));
    EXPECT_TRUE(probe.PtInRegion(50, 50));
    EXPECT_FALSE(probe.PtInRegion(170, 50)) << "outside the window's own region";
    // The point (40, 119) with metrics of 17 is inside the window's own region, 150 x 200, so the
    // section alone can have removed it.
    EXPECT_FALSE(probe.PtInRegion(40, h.top + 2)) << "the bar";
    EXPECT_EQ(0, w.hook.ExceptScrollBarArea(hWnd, FALSE));
    ASSERT_NE(ERROR, ::GetWindowRgn(hWnd, probe));
    // The same point is back and (170, 50) is still outside: the window has its own shape again,
    // not merely no region.
    EXPECT_TRUE(probe.PtInRegion(40, h.top + 2));
    EXPECT_FALSE(probe.PtInRegion(170, 50));
    ::SetWindowRgn(hWnd, NULL, FALSE);

    // A top-level window is counted but keeps its shape.
    CWnd popup;
    popup.CreateEx(0, AfxRegisterWndClass(0), L"popup", WS_POPUP | WS_VISIBLE | WS_VSCROLL, CRect(300, 300, 400, 400),
                   NULL, 0);
    ProbeHook top;
    top.HookWindow(&popup);
    EXPECT_EQ(1, top.ExceptScrollBarArea(popup.m_hWnd, TRUE));
    EXPECT_EQ(ERROR, ::GetWindowRgn(popup.m_hWnd, probe));
    EXPECT_EQ(0, top.ExceptScrollBarArea(popup.m_hWnd, FALSE));
    popup.DestroyWindow();

    // A window without bars gets no region and no count.
    BarWindow bare(0, 100, 50);
    // The depth stays 0 here, so the matching leave has nothing to undo.
    EXPECT_EQ(0, bare.hook.ExceptScrollBarArea(bare.wnd.m_hWnd, TRUE));
    EXPECT_EQ(ERROR, ::GetWindowRgn(bare.wnd.m_hWnd, probe));
    EXPECT_EQ(0, bare.hook.ExceptScrollBarArea(bare.wnd.m_hWnd, FALSE));
}
