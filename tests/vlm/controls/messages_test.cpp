// Message sequences of the skinned controls, recorded under the control's
// own procedure (what reaches the platform's default processing) with the
// window's visibility at that moment: default processing that would draw
// runs hidden, host notifications arrive while the control is visible.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <functional>
#include <memory>
#include <vector>

#include "ControlHost.h"

namespace {

struct Expected {
    UINT message;
    bool visible;
};

// The recorded messages of one window among the listed ones, as a table.
std::vector<Expected> Sequence(const vlmtest::MessageRecorder& recorder, HWND hwnd, const std::vector<UINT>& only)
{
    std::vector<Expected> seen;
    for (const vlmtest::RecordedMessage& m : recorder.Log()) {
        if (m.hwnd != hwnd)
            continue;
        for (UINT id : only)
            if (m.message == id)
                seen.push_back(Expected{ m.message, m.visible });
    }
    return seen;
}

bool operator==(const Expected& a, const Expected& b)
{
    return a.message == b.message && a.visible == b.visible;
}

std::ostream& operator<<(std::ostream& os, const Expected& e)
{
    return os << std::hex << "0x" << e.message << (e.visible ? " visible" : " hidden");
}

struct Kind {
    const char* name;
    const wchar_t* platformClass;
    DWORD style;
    std::function<CWnd*()> make;
    bool focusHidden;       // the platform's focus handling runs hidden (a static draws none)
};

const Kind KINDS[] = {
    { "push button", L"BUTTON", BS_PUSHBUTTON, [] { return (CWnd*)new VellumButton; }, true },
    { "push button 2", L"BUTTON", BS_PUSHBUTTON, [] { return (CWnd*)new VellumButton2; }, true },
    { "check box", L"BUTTON", BS_AUTOCHECKBOX, [] { return (CWnd*)new VellumCheckBox; }, true },
    { "radio button", L"BUTTON", BS_AUTORADIOBUTTON, [] { return (CWnd*)new VellumRadioButton; }, true },
    { "static text", L"STATIC", SS_LEFT, [] { return (CWnd*)new VellumStatic; }, false },
    { "group box", L"BUTTON", BS_GROUPBOX, [] { return (CWnd*)new VellumGroupBox; }, true },
    { "group box 2", L"BUTTON", BS_GROUPBOX, [] { return (CWnd*)new VellumGroupBox2; }, true },
};

// A platform control with the recorder under the skinned control's procedure.
struct Recorded {
    vlmtest::MessageRecorder recorder;
    std::unique_ptr<CWnd> control;
    HWND hwnd;

    Recorded(ControlHost& host, const Kind& kind, UINT id = 100)
    {
        hwnd = ::CreateWindowExW(0, kind.platformClass, L"Before", WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind.style,
                                 10, 10, 120, 40, host.m_hWnd, (HMENU)(UINT_PTR)id, NULL, NULL);
        ::SendMessageW(hwnd, WM_SETFONT, (WPARAM)host.m_font.GetSafeHandle(), FALSE);
        recorder.Hook(hwnd);
        control.reset(kind.make());
        control->SubclassWindow(hwnd);
        vlmtest::PumpMessages();
        recorder.Clear();
    }
    ~Recorded()
    {
        if (::IsWindow(hwnd))
            ::DestroyWindow(hwnd);
        recorder.UnhookAll();
    }
};

}  // namespace

// WM_SETTEXT: the platform handles it with the control hidden, the control
// is visible again afterwards with its whole client area to repaint, and the
// repaint itself never reaches the platform.
TEST(ControlMessages, SetTextRunsHiddenThenRepaintsWhole)
{
    const std::vector<UINT> watched = { WM_SETTEXT, WM_PAINT, WM_ERASEBKGND, WM_PRINTCLIENT };
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        const std::vector<Expected> expected = { { WM_SETTEXT, false } };
        ControlHost host;
        Recorded r(host, kind);
        ::SetWindowTextW(r.hwnd, L"After");
        EXPECT_TRUE(::IsWindowVisible(r.hwnd));
        CRect update, client;
        EXPECT_TRUE(::GetUpdateRect(r.hwnd, &update, FALSE));
        ::GetClientRect(r.hwnd, &client);
        EXPECT_EQ(client, update);
        ::UpdateWindow(r.hwnd);
        EXPECT_EQ(expected, Sequence(r.recorder, r.hwnd, watched));
        WCHAR text[16] = L"";
        ::GetWindowTextW(r.hwnd, text, 16);
        EXPECT_STREQ(L"After", text);
    }
}

// A full repaint with erasing: neither the erase nor the paint reaches the
// platform (whose erase would show on the screen before the picture), and
// the erase leaves the given DC as it was.
TEST(ControlMessages, RepaintAndEraseNeverReachThePlatform)
{
    const std::vector<UINT> watched = { WM_PAINT, WM_ERASEBKGND, WM_PRINTCLIENT };
    const COLORREF marker = RGB(1, 2, 3);
    CClientDC screen(NULL);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 120, 40));
    CBitmap* old = dc.SelectObject(&bitmap);
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        ControlHost host;
        Recorded r(host, kind);
        dc.FillSolidRect(0, 0, 120, 40, marker);
        ::SendMessageW(r.hwnd, WM_ERASEBKGND, (WPARAM)dc.GetSafeHdc(), 0);
        int changed = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x)
                changed += dc.GetPixel(x, y) != marker;
        EXPECT_EQ(0, changed);
        ::RedrawWindow(r.hwnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        ::InvalidateRect(r.hwnd, NULL, TRUE);
        ::UpdateWindow(r.hwnd);
        EXPECT_EQ(std::vector<Expected>(), Sequence(r.recorder, r.hwnd, watched));
    }
    dc.SelectObject(old);
}

// A click by the mouse: BN_CLICKED reaches the host while the control is
// visible, and a host that hides the control in its handler finds it hidden
// afterwards (the release is not wrapped in hidden processing).
TEST(ControlMessages, ClickNotifiesWhileVisibleAndHostMayHide)
{
    const Kind* clickable[] = { &KINDS[0], &KINDS[2], &KINDS[3] };
    for (const Kind* kind : clickable) {
        for (bool hide : { false, true }) {
            SCOPED_TRACE(testing::Message() << kind->name << (hide ? ", hidden by the host" : ""));
            ControlHost host;
            Recorded r(host, *kind);
            int clicks = 0;
            bool visibleAtClick = false;
            host.onCommand = [&](UINT id, UINT code) {
                if (id != 100 || code != BN_CLICKED)
                    return;
                ++clicks;
                visibleAtClick = ::IsWindowVisible(r.hwnd) != FALSE;
                if (hide)
                    ::ShowWindow(r.hwnd, SW_HIDE);
            };
            ::SendMessageW(r.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            ::SendMessageW(r.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
            vlmtest::PumpMessages();
            EXPECT_EQ(1, clicks);
            EXPECT_TRUE(visibleAtClick);
            EXPECT_EQ(!hide, ::IsWindowVisible(r.hwnd) != FALSE);
            // The release reaches the platform with the control visible.
            std::vector<Expected> releases = Sequence(r.recorder, r.hwnd, { WM_LBUTTONUP });
            ASSERT_EQ(1u, releases.size());
            EXPECT_TRUE(releases[0].visible);
        }
    }
}

// Focus and enabling: the platform's processing runs hidden (a static draws
// nothing on a focus change and is not hidden for it).
TEST(ControlMessages, FocusAndEnableRunHidden)
{
    for (const Kind& kind : KINDS) {
        SCOPED_TRACE(kind.name);
        ControlHost host;
        Recorded r(host, kind);
        ::SetFocus(r.hwnd);
        ::SetFocus(host.m_hWnd);
        ::EnableWindow(r.hwnd, FALSE);
        ::EnableWindow(r.hwnd, TRUE);
        std::vector<Expected> seen = Sequence(r.recorder, r.hwnd, { WM_SETFOCUS, WM_KILLFOCUS, WM_ENABLE });
        bool f = !kind.focusHidden;
        const std::vector<Expected> expected = {
            { WM_SETFOCUS, f }, { WM_KILLFOCUS, f }, { WM_ENABLE, false }, { WM_ENABLE, false },
        };
        EXPECT_EQ(expected, seen);
        EXPECT_TRUE(::IsWindowVisible(r.hwnd));
    }
}
