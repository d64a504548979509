// The pressed look follows the platform's pushed state: a press by mouse or
// space key that ends without its release (focus moved, capture taken,
// disabled, hidden, pushed state cleared) leaves no pressed or hot look, and
// a later hover is hot; the second press of a double click looks pressed.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <functional>
#include <memory>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

enum Kind { PUSH, PUSH2, CHECK, RADIO };
const char* const KIND_NAMES[] = {"VellumButton", "VellumButton2", "VellumCheckBox", "VellumRadioButton"};

std::unique_ptr<CButton> Make(Kind kind, ControlHost& host, CRect rect, UINT id)
{
    std::unique_ptr<CButton> b;
    DWORD style = BS_PUSHBUTTON;
    switch (kind) {
    case PUSH: b.reset(new VellumButton); break;
    case PUSH2: b.reset(new VellumButton2); break;
    case CHECK: b.reset(new VellumCheckBox); style = BS_AUTOCHECKBOX; break;
    case RADIO: b.reset(new VellumRadioButton); style = BS_AUTORADIOBUTTON; break;
    }
    b->Create(L"Press", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, rect, &host, id);
    b->SetFont(&host.m_font);
    return b;
}

void MouseButton(bool down)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &in, sizeof(in));
    vlmtest::PumpFor(30);
}

// A real pointer move to a screen point.
void MoveTo(int x, int y)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = (x * 65535) / (::GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = (y * 65535) / (::GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    ::SendInput(1, &in, sizeof(in));
    vlmtest::PumpFor(60);
}

void PointAt(CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    MoveTo(rc.CenterPoint().x, rc.CenterPoint().y);
}

// The pointer away from every control, and the leave notifications delivered.
void PointAway(CWnd& wnd)
{
    CRect rc;
    wnd.GetWindowRect(&rc);
    MoveTo(rc.right + 150, rc.bottom + 100);
}

// The platform checks for a pointer that has left at the hover interval:
// a short one for these tests.
struct ShortHoverTime {
    UINT saved;
    ShortHoverTime() : saved(400)
    {
        ::SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &saved, 0);
        ::SystemParametersInfoW(SPI_SETMOUSEHOVERTIME, 20, NULL, 0);
    }
    ~ShortHoverTime() { ::SystemParametersInfoW(SPI_SETMOUSEHOVERTIME, saved, NULL, 0); }
};

// A control under test and an untouched twin of the same kind beside it.
struct Pair {
    ControlHost host;
    CEdit other;
    std::unique_ptr<CButton> control, twin;
    explicit Pair(Kind kind)
    {
        other.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 200, 100, 220), &host, 9);
        control = Make(kind, host, CRect(10, 10, 110, 33), 1);
        twin = Make(kind, host, CRect(10, 60, 110, 83), 2);
        vlmtest::PumpMessages();
    }
};

}  // namespace

TEST(PressState, PressEndedElsewhereLeavesNoPressedOrHotLook)
{
    enum Press { MOUSE, SPACE };
    struct Ending {
        const char* name;
        std::function<void(Pair&)> end;
    } endings[] = {
        {"focus moved", [](Pair& p) { p.other.SetFocus(); }},
        {"capture taken", [](Pair& p) { p.host.SetCapture(); }},
        {"disabled", [](Pair& p) { p.control->EnableWindow(FALSE); vlmtest::PumpMessages(); p.control->EnableWindow(TRUE); }},
        {"hidden", [](Pair& p) { p.control->ShowWindow(SW_HIDE); vlmtest::PumpMessages(); p.control->ShowWindow(SW_SHOW); }},
        {"pushed state cleared", [](Pair& p) { p.control->SetState(FALSE); }},
    };
    ShortHoverTime shortHover;
    for (Kind kind : {PUSH, PUSH2, CHECK, RADIO}) {
        for (Press press : {MOUSE, SPACE}) {
            for (const Ending& e : endings) {
                SCOPED_TRACE(::testing::Message() << KIND_NAMES[kind] << (press == MOUSE ? ", mouse" : ", space")
                                                  << ", " << e.name);
                Pair p(kind);
                if (press == MOUSE) {
                    PointAt(*p.control);
                    MouseButton(true);
                } else {
                    PointAway(p.host);
                    p.control->SetFocus();
                    SendKey(VK_SPACE, false);
                }
                ASSERT_TRUE(p.control->GetState() & BST_PUSHED);
                e.end(p);
                vlmtest::PumpMessages();
                EXPECT_FALSE(p.control->GetState() & BST_PUSHED) << "the platform ends the press";
                if (press == MOUSE)
                    MouseButton(false);
                else
                    SendKey(VK_SPACE, true);
                ::ReleaseCapture();
                p.other.SetFocus();
                PointAway(p.host);

                EXPECT_TRUE(SamePixels(GrabPainted(*p.twin), GrabPainted(*p.control))) << "at rest";
                PointAt(*p.twin);
                MoveMouse(*p.twin, 50, 11);
                Image hotTwin = GrabPainted(*p.twin);
                PointAway(p.host);
                PointAt(*p.control);
                MoveMouse(*p.control, 50, 11);
                EXPECT_TRUE(SamePixels(hotTwin, GrabPainted(*p.control))) << "hovered";
                EXPECT_FALSE(SamePixels(hotTwin, GrabPainted(*p.twin))) << "the twin left";
                PointAway(p.host);
            }
        }
    }
}

// The second press of a double click shows a press (for push buttons the
// same picture as the first), and its release is a click.
TEST(PressState, SecondPressOfADoubleClickLooksPressed)
{
    ShortHoverTime shortHover;
    for (Kind kind : {PUSH, PUSH2, CHECK, RADIO}) {
        SCOPED_TRACE(KIND_NAMES[kind]);
        Pair p(kind);
        int clicks = 0;
        p.host.onCommand = [&](UINT id, UINT code) { clicks += (id == 1 && code == BN_CLICKED); };
        PointAt(*p.control);
        MouseButton(true);
        Image first = GrabPainted(*p.control);
        MouseButton(false);
        Image between = GrabPainted(*p.control);
        MouseButton(true);
        EXPECT_TRUE(p.control->GetState() & BST_PUSHED);
        Image second = GrabPainted(*p.control);
        MouseButton(false);
        EXPECT_EQ(2, clicks);
        EXPECT_FALSE(SamePixels(between, second)) << "the second press shows";
        if (kind == PUSH || kind == PUSH2)
            EXPECT_TRUE(SamePixels(first, second));
        PointAway(p.host);
        ::Sleep(::GetDoubleClickTime());
    }
}
