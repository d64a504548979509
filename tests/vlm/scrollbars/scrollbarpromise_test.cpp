// The promise of the scroll bar hook, on grabbed pixels after each step of
// real interaction: the platform's own bars never show in a skinned bar.
#include <gtest/gtest.h>

#include "ScrollBarTestSupport.h"

using vlmtest::Image;

TEST(ScrollBarPromise, TypingUntilTheEditScrolls)
{
    EditWithBars f;
    EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook)) << "after hooking";
    f.edit.SetFocus();
    for (int i = 0; i < 30; ++i) {
        const wchar_t* text = L"typing a line that grows long\r";
        for (const wchar_t* p = text; *p; ++p) {
            f.edit.SendMessage(WM_CHAR, *p, 1);
        }
        vlmtest::PumpMessages();
        ASSERT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook)) << "after line " << i;
    }
}

TEST(ScrollBarPromise, PressOnTheDownArrow)
{
    EditWithBars f;
    f.FillText();
    ASSERT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook));
    BarArea area = BarArea::Of(f.hwnd());
    CPoint down = f.ScreenOf(area.vertical, 8, area.vertical.Height() - 8);
    int during = -1;
    bool hookDuring = false;
    int pressedDuring = 0;
    InputScript script;
    script.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, down); });
    script.Add([&] { SendMouse(MOUSEEVENTF_LEFTDOWN); });
    script.Add([&] {});
    script.Add([&] {
        during = ForeignBarPixels(f.hwnd(), f.hook);
        hookDuring = ProbeHook::TrackHookInstalled();
        pressedDuring = f.hook.PressedPart();
    });
    script.Add([&] { SendMouse(MOUSEEVENTF_LEFTUP); });
    EXPECT_EQ(5u, script.Run(150));
    EXPECT_EQ(0, during);
    EXPECT_TRUE(hookDuring);
    EXPECT_EQ(0x0121, pressedDuring);
    EXPECT_FALSE(ProbeHook::TrackHookInstalled());
    EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook));
    EXPECT_GT(f.edit.GetFirstVisibleLine(), 0);
}

// The check itself: scrolling through the edit's own procedure, past the
// hook, lets the platform draw its bar, and the check sees it.
TEST(ScrollBarPromise, CheckSeesThePlatformsBars)
{
    EditWithBars f;
    f.FillText();
    ASSERT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook));
    WNDPROC editProc = (WNDPROC)::GetClassLongPtrW(f.hwnd(), GCLP_WNDPROC);
    ::CallWindowProcW(editProc, f.hwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GT(ForeignBarPixels(f.hwnd(), f.hook), 0);
}

// Scrolling by message, wheel and keys (real key input).
TEST(ScrollBarPromise, ScrollingByMessageWheelAndKeys)
{
    EditWithBars f;
    f.FillText();
    f.edit.SetFocus();
    struct Step { const char* name; std::function<void()> act; } steps[] = {
        { "WM_VSCROLL line down", [&] { f.edit.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); } },
        { "WM_VSCROLL page down", [&] { f.edit.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0); } },
        { "WM_VSCROLL bottom", [&] { f.edit.SendMessage(WM_VSCROLL, SB_BOTTOM, 0); } },
        { "WM_VSCROLL at the end", [&] { f.edit.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0); } },
        { "WM_VSCROLL top", [&] { f.edit.SendMessage(WM_VSCROLL, SB_TOP, 0); } },
        { "WM_HSCROLL page right", [&] { f.edit.SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0); } },
        { "WM_HSCROLL left", [&] { f.edit.SendMessage(WM_HSCROLL, SB_LEFT, 0); } },
        { "EM_LINESCROLL", [&] { f.edit.LineScroll(5, 3); } },
        { "wheel down", [&] { f.edit.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0); } },
        { "wheel up", [&] { f.edit.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0); } },
        { "key Page Down", [&] { SendKey(VK_NEXT, false); SendKey(VK_NEXT, true); } },
        { "key Ctrl+End", [&] { SendKey(VK_CONTROL, false); SendKey(VK_END, false); SendKey(VK_END, true);
                                SendKey(VK_CONTROL, true); } },
        { "key Home", [&] { SendKey(VK_HOME, false); SendKey(VK_HOME, true); } },
        { "EM_SETSEL to the end", [&] { f.edit.SetSel(-1, -1); } },
        { "EM_REPLACESEL", [&] { f.edit.ReplaceSel(L"more text\r\nand more\r\n"); } },
    };
    const int firstLine = f.edit.GetFirstVisibleLine();
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        steps[i].act();
        // Nothing behind the edit (the host's white) shows through its bars;
        // a few pixels may still be the previous picture, not yet on the
        // display.
        EXPECT_LE(ScreenOnlyPixels(f.hwnd(), RGB(255, 255, 255)), 20) << steps[i].name;
        vlmtest::PumpMessages();
        EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook)) << steps[i].name;
    }
    EXPECT_NE(firstLine, f.edit.GetFirstVisibleLine());
}

// A press on the shaft below the thumb pages; a drag of the drawn thumb
// moves the text; both with real input through the platform's tracking.
TEST(ScrollBarPromise, PressOnTheShaftAndDragOfTheThumb)
{
    EditWithBars f;
    f.FillText(80);
    BarArea area = BarArea::Of(f.hwnd());
    CRect thumb;
    f.hook.GetThumbRect(area.vertical, thumb, 0);
    ASSERT_FALSE(thumb.IsRectEmpty());

    // The shaft, just below the drawn thumb.
    int during = -1, partDuring = -1;
    InputScript page;
    page.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, f.ScreenOf(thumb, 8, thumb.Height() + 2)); });
    page.Add([&] { SendMouse(MOUSEEVENTF_LEFTDOWN); });
    page.Add([&] { during = ForeignBarPixels(f.hwnd(), f.hook); partDuring = f.hook.PressedPart(); });
    page.Add([&] { SendMouse(MOUSEEVENTF_LEFTUP); });
    EXPECT_EQ(4u, page.Run(100));
    EXPECT_EQ(0, during);
    EXPECT_EQ(0, partDuring);
    const int afterPage = f.edit.GetFirstVisibleLine();
    EXPECT_GT(afterPage, 0) << "the shaft press paged";
    EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook));

    f.hook.GetThumbRect(area.vertical, thumb, 0);
    CPoint grip = f.ScreenOf(thumb, 8, thumb.Height() / 2);
    Image duringDrag;
    InputScript drag;
    drag.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, grip); });
    drag.Add([&] { SendMouse(MOUSEEVENTF_LEFTDOWN); });
    drag.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, grip + CPoint(0, 20)); });
    drag.Add([&] { SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, grip + CPoint(0, 40)); });
    drag.Add([&] {
        during = ForeignBarPixels(f.hwnd(), f.hook);
        partDuring = f.hook.PressedPart();
        duringDrag = GrabWindowNow(f.hwnd());
    });
    drag.Add([&] { SendMouse(MOUSEEVENTF_LEFTUP); });
    EXPECT_EQ(6u, drag.Run(100));
    EXPECT_EQ(0, during);
    EXPECT_EQ(0x1001, partDuring);
    EXPECT_GT(f.edit.GetFirstVisibleLine(), afterPage + 5) << "the drag moved the text";
    // The dragged thumb is drawn pressed (black centre) during the drag.
    CRect dragged;
    f.hook.GetThumbRect(area.vertical, dragged, 0);
    EXPECT_GT(duringDrag.Count(area.vertical, RGB(0, 0, 0)), 0);
    EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook));
}

// Enabling, disabling, hovering over an arrow and leaving it.
TEST(ScrollBarPromise, EnableDisableHoverAndLeave)
{
    EditWithBars f;
    f.FillText();
    BarArea area = BarArea::Of(f.hwnd());
    f.edit.EnableWindow(FALSE);
    vlmtest::PumpMessages();
    EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook)) << "disabled";
    Image disabled = GrabWindowNow(f.hwnd());
    EXPECT_EQ(RGB(195, 201, 205), disabled.At(area.vertical.left, area.vertical.top + 40));
    f.edit.EnableWindow(TRUE);
    vlmtest::PumpMessages();
    EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook)) << "enabled";

    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, f.ScreenOf(area.vertical, 8, 8));
    vlmtest::PumpFor(200);
    EXPECT_TRUE(f.hook.FirstHot());
    EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook)) << "hovering the up arrow";
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, f.ScreenOf(area.vertical, 8, area.vertical.Height() - 8));
    vlmtest::PumpFor(200);
    EXPECT_TRUE(f.hook.SecondHot());
    EXPECT_FALSE(f.hook.FirstHot());
    EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook)) << "hovering the down arrow";
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, CPoint(390, 290));
    vlmtest::PumpFor(400);
    EXPECT_FALSE(f.hook.SecondHot());
    EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook)) << "after leaving";
}

namespace {

// The window's own procedure: a bar that is shown only while the window is
// less than 150 pixels high, as a scrolling view does.
class ShowsBarWhenSmall : public CSubclassWnd
{
protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SIZE) {
            CRect w;
            m_hookedWnd->GetWindowRect(&w);
            const bool small = w.Height() < 150;
            SCROLLINFO si = { sizeof(si), SIF_ALL, 0, small ? 99 : 0, small ? 20u : 0u, 10, 0 };
            ::SetScrollInfo(m_hookedWnd->m_hWnd, SB_VERT, &si, TRUE);
            ::ShowScrollBar(m_hookedWnd->m_hWnd, SB_VERT, small);
        }
        return CSubclassWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

// Resizing so that the bar appears and disappears: only skinned bars on the
// screen, and the vanished bar's old place asked to repaint (on the right
// of the client area, also for a bar on the left, where the client content
// stays at the left).
TEST(ScrollBarPromise, ResizingSoThatTheBarAppearsAndDisappears)
{
    for (int left = 0; left < 2; ++left) {
        ControlHost host;
        CWnd wnd;
        wnd.CreateEx(left ? WS_EX_LEFTSCROLLBAR : 0, AfxRegisterWndClass(0, NULL, (HBRUSH)::GetStockObject(WHITE_BRUSH)),
                     L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(20, 20, 220, 200), &host, 4);
        ShowsBarWhenSmall own;
        own.HookWindow(&wnd);
        ProbeHook hook;
        hook.HookWindow(&wnd);
        vlmtest::PumpMessages();
        const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
        for (int round = 0; round < 2; ++round) {
            wnd.SetWindowPos(NULL, 0, 0, 200, 120, SWP_NOMOVE | SWP_NOZORDER);
            ASSERT_TRUE(wnd.GetStyle() & WS_VSCROLL);
            vlmtest::PumpMessages();
            EXPECT_EQ(0, ForeignBarPixels(wnd.m_hWnd, hook)) << "bar shown, left " << left;
            CRect client;
            wnd.GetClientRect(&client);
            wnd.ValidateRect(NULL);
            wnd.SetWindowPos(NULL, 0, 0, 200, 180, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
            ASSERT_FALSE(wnd.GetStyle() & WS_VSCROLL);
            CRgn update;
            update.CreateRectRgn(0, 0, 0, 0);
            wnd.GetUpdateRgn(&update);
            EXPECT_TRUE(update.PtInRegion(client.right + cx / 2, 60)) << "the new strip, left " << left;
            if (left)
                EXPECT_TRUE(update.PtInRegion(cx / 2, 60)) << "where the bar was on the left";
            vlmtest::PumpMessages();
            Image img = GrabWindowNow(wnd.m_hWnd);
            EXPECT_EQ(0, img.Count(CRect(0, 0, 200, 180), RGB(206, 212, 217))) << "no skinned shaft left behind";
        }
    }
}

// Printing the window (WM_PRINT with its frame) gives the skinned bars too.
TEST(ScrollBarPromise, PrintedPictureShowsTheSkinnedBars)
{
    EditWithBars f;
    f.FillText();
    f.edit.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    vlmtest::PumpMessages();
    f.hook.PaintScrollBars(false);
    Image onScreen = GrabWindowNow(f.hwnd());
    CRect w;
    f.edit.GetWindowRect(&w);
    vlmtest::Canvas canvas(w.Width(), w.Height(), RGB(255, 0, 255));
    vlmtest::GdiLeakProbe probe;
    f.edit.SendMessage(WM_PRINT, (WPARAM)canvas.dc().m_hDC, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    Image printed = canvas.Grab();
    EXPECT_EQ(0, DifferingBarPixels(onScreen, printed, BarArea::Of(f.hwnd())));
    EXPECT_LE(probe.Growth(), 0);
}
