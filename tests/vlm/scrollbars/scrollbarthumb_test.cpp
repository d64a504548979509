// The drawn thumb follows the skin's geometry, the platform tracks a press
// with its own: where the two differ, a press on the drawn thumb still
// drags and a press on the drawn shaft still pages.
#include <gtest/gtest.h>

#include "ScrollBarTestSupport.h"

using vlmtest::Image;

namespace {

// Records the scroll requests the window receives.
class RequestRecorder : public CSubclassWnd
{
public:
    std::vector<UINT> codes;
protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_VSCROLL)
            codes.push_back(LOWORD(wParam));
        return CSubclassWnd::WindowProc(message, wParam, lParam);
    }
};

struct ThumbWindow {
    ControlHost host;
    CWnd wnd;
    RequestRecorder requests;
    ProbeHook hook;
    ThumbWindow(int nMax, UINT nPage, int nPos)
    {
        wnd.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                     CRect(CPoint(40, 20), CSize(100 + ::GetSystemMetrics(SM_CXVSCROLL), 200)), &host, 3);
        SCROLLINFO si = { sizeof(si), SIF_ALL, 0, nMax, nPage, nPos, 0 };
        wnd.SetScrollInfo(SB_VERT, &si, TRUE);
        requests.HookWindow(&wnd);
        hook.HookWindow(&wnd);
        vlmtest::PumpMessages();
    }
    // The platform's thumb, along the bar in window coordinates.
    void PlatformThumb(int& start, int& end)
    {
        SCROLLBARINFO sbi = { sizeof(sbi) };
        ::GetScrollBarInfo(wnd.m_hWnd, OBJID_VSCROLL, &sbi);
        CRect w;
        wnd.GetWindowRect(&w);
        start = sbi.rcScrollBar.top - w.top + sbi.xyThumbTop;
        end = sbi.rcScrollBar.top - w.top + sbi.xyThumbBottom;
    }
    bool Saw(UINT code) const
    {
        for (size_t i = 0; i < requests.codes.size(); ++i)
            if (requests.codes[i] == code)
                return true;
        return false;
    }
    // A real press and release at a point along the bar, in window coordinates.
    void PressAt(int y)
    {
        const CRect bar = hook.GetVScrollBarRect();
        CRect w;
        wnd.GetWindowRect(&w);
        const CPoint at(w.left + bar.left + bar.Width() / 2, w.top + y);
        InputScript script;
        script.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at); });
        script.Add([&] { SendMouse(MOUSEEVENTF_LEFTDOWN); });
        script.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at + CPoint(0, 3)); });
        script.Add([&] { SendMouse(MOUSEEVENTF_LEFTUP); });
        script.Run(80);
    }
};

}  // namespace

TEST(ScrollBarThumb, PressesFollowTheDrawnParts)
{
    struct Case { int nMax; UINT nPage; int nPos; } cases[] = {
        { 999, 10, 0 },      // the skin's 7-pixel minimum against the platform's
        { 999, 10, 500 },
        { 99, 10, 45 },
        { 99, 40, 30 },
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        ThumbWindow f(cases[i].nMax, cases[i].nPage, cases[i].nPos);
        CRect thumb;
        f.hook.GetThumbRect(f.hook.GetVScrollBarRect(), thumb, 0);
        int start = 0, end = 0;
        f.PlatformThumb(start, end);
        printf("case %u: drawn thumb %ld..%ld, the platform's %d..%d\n", (unsigned)i, thumb.top, thumb.bottom, start,
               end);
        // Every pixel of the drawn thumb drags; every pixel of the drawn
        // shaft next to it pages. Only the pixels where the two differ are
        // pressed, plus the drawn thumb's middle.
        std::vector<int> drags(1, (thumb.top + thumb.bottom) / 2), pages;
        for (int y = thumb.top; y < thumb.bottom; ++y)
            if (y < start || y >= end)
                drags.push_back(y);
        for (int y = start; y < end; ++y)
            if (y < thumb.top || y >= thumb.bottom)
                pages.push_back(y);
        for (size_t k = 0; k < drags.size(); ++k) {
            f.requests.codes.clear();
            f.PressAt(drags[k]);
            EXPECT_TRUE(f.Saw(SB_THUMBTRACK)) << "case " << i << ": a press at " << drags[k] << " drags";
            EXPECT_FALSE(f.Saw(SB_PAGEUP) || f.Saw(SB_PAGEDOWN)) << "case " << i << " at " << drags[k];
        }
        for (size_t k = 0; k < pages.size(); ++k) {
            f.requests.codes.clear();
            f.PressAt(pages[k]);
            const UINT expected = pages[k] < thumb.top ? SB_PAGEUP : SB_PAGEDOWN;
            EXPECT_TRUE(f.Saw(expected)) << "case " << i << ": a press at " << pages[k] << " pages";
            EXPECT_FALSE(f.Saw(SB_THUMBTRACK)) << "case " << i << " at " << pages[k];
        }
    }
}

// A window that moves its position only when the drag ends (its own
// procedure ignores SB_THUMBTRACK): the drawn thumb still follows the
// pointer during the drag, as the platform's own does.
TEST(ScrollBarThumb, DraggedThumbFollowsThePointer)
{
    ThumbWindow f(99, 10, 0);
    CRect before;
    f.hook.GetThumbRect(f.hook.GetVScrollBarRect(), before, 0);
    const CRect bar = f.hook.GetVScrollBarRect();
    CRect w;
    f.wnd.GetWindowRect(&w);
    const CPoint grip(w.left + bar.left + bar.Width() / 2, w.top + (before.top + before.bottom) / 2);
    Image during;
    InputScript script;
    script.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, grip); });
    script.Add([&] { SendMouse(MOUSEEVENTF_LEFTDOWN); });
    script.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, grip + CPoint(0, 60)); });
    script.Add([&] { during = GrabWindowNow(f.wnd.m_hWnd); });
    script.Add([&] { SendMouse(MOUSEEVENTF_LEFTUP); });
    EXPECT_EQ(5u, script.Run(100));
    EXPECT_TRUE(f.Saw(SB_THUMBTRACK));
    ASSERT_FALSE(during.IsEmpty());
    // The pressed thumb's black centre, about 60 pixels further down.
    const CRect black = during.BoundsOf(RGB(0, 0, 0), CRect(bar.left + 4, bar.top + 17, bar.right - 4, bar.bottom - 17));
    ASSERT_FALSE(black.IsRectEmpty());
    EXPECT_GT(black.top, before.top + 40);
    EXPECT_EQ(0, f.wnd.GetScrollPos(SB_VERT)) << "the window itself has not moved";
}
