// A skinned dialog whose template has WS_VSCROLL and WS_HSCROLL gets
// skinned bars: the frame leaves their area alone and the host's own
// SetScrollInfo calls (in its handlers) never show the platform's bars.
#include <gtest/gtest.h>

#include "ScrollBarTestSupport.h"

using vlmtest::Image;

namespace {

const UINT IDD_BARS = 301;
const UINT IDC_STEP = 1001;

class ScrollingDialog : public VellumDialog
{
public:
    ScrollingDialog() : VellumDialog(IDD_BARS, NULL) {}
    AbstractScrollBarPaintHook& Hook() { return m_scrollBarHook; }

    void SetPos(int nBar, int pos)
    {
        SCROLLINFO si = { sizeof(si), SIF_ALL, 0, 99, 20, pos, 0 };
        SetScrollInfo(nBar, &si, TRUE);
    }

protected:
    virtual BOOL OnInitDialog()
    {
        VellumDialog::OnInitDialog();
        SetPos(SB_VERT, 0);
        SetPos(SB_HORZ, 0);
        return TRUE;
    }
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam)
    {
        if (LOWORD(wParam) == IDC_STEP) {
            SetPos(SB_VERT, GetScrollPos(SB_VERT) + 10);
            SetPos(SB_HORZ, GetScrollPos(SB_HORZ) + 7);
            return TRUE;
        }
        return VellumDialog::OnCommand(wParam, lParam);
    }
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_VSCROLL) {
            int pos = GetScrollPos(SB_VERT);
            if (LOWORD(wParam) == SB_PAGEDOWN) pos += 20;
            if (LOWORD(wParam) == SB_LINEUP) pos -= 1;
            SetPos(SB_VERT, pos);
            return 0;
        }
        return VellumDialog::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

TEST(DialogScrollBars, OnlySkinnedBarsThroughTheHostsScrolling)
{
    ScrollingDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_BARS));
    dlg.ShowWindow(SW_SHOW);
    vlmtest::PumpMessages();
    ASSERT_TRUE(dlg.Hook().IsHooked());
    const BarArea area = BarArea::Of(dlg.m_hWnd);
    ASSERT_FALSE(area.vertical.IsRectEmpty());
    ASSERT_FALSE(area.horizontal.IsRectEmpty());

    Image shown = GrabWindowNow(dlg.m_hWnd);
    EXPECT_EQ(0, ForeignBarPixels(dlg.m_hWnd, dlg.Hook())) << "shown";
    // The shaft, not the frame's black, fills the bar.
    EXPECT_EQ(RGB(206, 212, 217), shown.At(area.vertical.left + 8, area.vertical.bottom - 30));

    struct Step { const char* name; std::function<void()> act; } steps[] = {
        { "a command that sets the scroll information", [&] { dlg.SendMessage(WM_COMMAND, IDC_STEP, 0); } },
        { "the button clicked", [&] { dlg.GetDlgItem(IDC_STEP)->SendMessage(BM_CLICK); } },
        { "WM_VSCROLL", [&] { dlg.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0); } },
        { "WM_VSCROLL up", [&] { dlg.SendMessage(WM_VSCROLL, SB_LINEUP, 0); } },
        { "the whole frame repainted", [&] { dlg.SendMessage(WM_NCPAINT, 1, 0); } },
        { "activation", [&] { dlg.SendMessage(WM_NCACTIVATE, FALSE, 0); dlg.SendMessage(WM_NCACTIVATE, TRUE, 0); } },
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        steps[i].act();
        // The screen itself, before any message is pumped: the dialog's
        // shape is never cut, so nothing behind it (black) shows through the
        // bars; a few pixels may still be the previous picture.
        EXPECT_LE(ScreenOnlyPixels(dlg.m_hWnd, RGB(0, 0, 0)), 20) << steps[i].name;
        vlmtest::PumpMessages();
        EXPECT_EQ(0, ForeignBarPixels(dlg.m_hWnd, dlg.Hook())) << steps[i].name;
    }
    EXPECT_GT(dlg.GetScrollPos(SB_VERT), 20);
    dlg.DestroyWindow();
}
