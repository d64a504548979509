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
    script.Add([&] { PointerTo(down); });
    script.Add([&] { LeftButton(true); });
    script.Add([&] {});
    script.Add([&] {
        during = ForeignBarPixels(f.hwnd(), f.hook);
        hookDuring = ProbeHook::TrackHookInstalled();
        pressedDuring = f.hook.PressedPart();
    });
    script.Add([&] { LeftButton(false); });
    EXPECT_EQ(5u, script.Run(150));
    EXPECT_EQ(0, during);
    EXPECT_TRUE(hookDuring);
    EXPECT_EQ(0x0121, pressedDuring);
    EXPECT_FALSE(ProbeHook::TrackHookInstalled());
    EXPECT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook));
    EXPECT_GT(f.edit.GetFirstVisibleLine(), 0);
}

TEST(ScrollBarPromise, DetectorSeesThePlatformsBars)
{
    EditWithBars f;
    f.FillText();
    ASSERT_EQ(0, ForeignBarPixels(f.hwnd(), f.hook));
    // Scrolling straight through the edit's own procedure lets the platform draw.
    WNDPROC editProc = (WNDPROC)::GetClassLongPtrW(f.hwnd(), GCLP_WNDPROC);
    DWORD t0 = GetTickCount();
    ::CallWindowProcW(editProc, f.hwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GT(ForeignBarPixels(f.hwnd(), f.hook), 0);
    for (int i = 0; i < 100; ++i) f.edit.SendMessage(WM_CHAR, 'x', 1);
    DWORD t1 = GetTickCount();
    for (int i = 0; i < 100; ++i) f.hook.PaintScrollBars(false);
    DWORD t2 = GetTickCount();
    for (int i = 0; i < 100; ++i) { f.hook.ExceptScrollBarArea(f.hwnd(), TRUE); f.hook.ExceptScrollBarArea(f.hwnd(), FALSE);} 
    DWORD t3 = GetTickCount();
    printf("100 chars %lu ms, 100 paints %lu ms, 100 region pairs %lu ms\n", t1 - t0, t2 - t1, t3 - t2);
}
