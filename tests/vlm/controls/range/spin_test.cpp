// Spin buttons: the button rectangles and painter arguments from the
// behaviour class, the skin's looks on real pixels, and real presses with
// the platform's auto-repeat updating a buddy edit.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <string>
#include <vector>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

const COLORREF FRAME = RGB(116, 121, 128);
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF NORMAL_FACE = RGB(206, 212, 217);
const COLORREF HOT_FACE = RGB(183, 193, 198);
const COLORREF PRESSED_FACE = RGB(116, 121, 128);
const COLORREF DIS_FRAME = RGB(195, 201, 205);
const COLORREF DIS_FACE = RGB(215, 221, 224);
const COLORREF DIS_GLYPH = RGB(172, 177, 179);

struct Call {
    std::string op;
    CRect rect;
    bool disabled, pressed, hot;
};

struct RecordingPainter : AbstractSpinButtonPainter {
    std::vector<Call> calls;
    void add(const char* op, const RECT& rc, bool d, bool p, bool h) { calls.push_back(Call{op, CRect(rc), d, p, h}); }
    void DrawUpButton(CDC&, const RECT& rc, bool d, bool p, bool h) { add("up", rc, d, p, h); }
    void DrawDownButton(CDC&, const RECT& rc, bool d, bool p, bool h) { add("down", rc, d, p, h); }
    void DrawLeftButton(CDC&, const RECT& rc, bool d, bool p, bool h) { add("left", rc, d, p, h); }
    void DrawRightButton(CDC&, const RECT& rc, bool d, bool p, bool h) { add("right", rc, d, p, h); }
};

// A spin control whose flags a test sets directly.
class PinnedSpin : public AbstractSpinButtonCtrl
{
public:
    void Pin(bool firstHot, bool secondHot, bool firstPressed, bool secondPressed)
    {
        m_upLeftHot = firstHot;
        m_downRightHot = secondHot;
        m_upLeftPressed = firstPressed;
        m_downRightPressed = secondPressed;
    }
};

// Face colour of a button: a pixel inside the frame, away from the arrow.
COLORREF FaceAt(const Image& img, const CRect& button)
{
    return img.At(button.left + 2, button.top + 2 + (button.Height() > 6 ? 0 : -1));
}

}  // namespace

// The client area split at W / 2 or H / 2 (rounded down, so the second
// button is the larger), the painter operation by orientation.
TEST(SpinButtonCtrl, ButtonRectangles)
{
    struct Case { DWORD style; int cx, cy; const char* first; CRect a; const char* second; CRect b; } cases[] = {
        { 0, 16, 20, "up", CRect(0, 0, 16, 10), "down", CRect(0, 10, 16, 20) },
        { 0, 16, 21, "up", CRect(0, 0, 16, 10), "down", CRect(0, 10, 16, 21) },
        { 0, 16, 1, "up", CRect(0, 0, 16, 0), "down", CRect(0, 0, 16, 1) },
        { UDS_HORZ, 30, 16, "left", CRect(0, 0, 15, 16), "right", CRect(15, 0, 30, 16) },
        { UDS_HORZ, 31, 16, "left", CRect(0, 0, 15, 16), "right", CRect(15, 0, 31, 16) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy << " style " << c.style);
        ControlHost host;
        RecordingPainter painter;
        AbstractSpinButtonCtrl spin;
        spin.SetPainter(&painter);
        spin.Create(WS_CHILD | WS_VISIBLE | c.style, CRect(10, 10, 10 + c.cx, 10 + c.cy), &host, 1);
        vlmtest::PumpMessages();
        painter.calls.clear();
        spin.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        ASSERT_EQ(2u, painter.calls.size());
        EXPECT_EQ(c.first, painter.calls[0].op);
        EXPECT_EQ(c.a, painter.calls[0].rect);
        EXPECT_EQ(c.second, painter.calls[1].op);
        EXPECT_EQ(c.b, painter.calls[1].rect);
    }
}

// The painter's arguments: pressed only while also hot, hot only while not
// pressed, disabled only while neither; each button by its own flags.
TEST(SpinButtonCtrl, StateArguments)
{
    struct Args { bool disabled, pressed, hot; };
    struct Case { bool enabled, hot, pressed; Args args; } cases[] = {
        { true, false, false, { false, false, false } },
        { true, true, false, { false, false, true } },
        { true, true, true, { false, true, false } },
        { true, false, true, { false, false, false } },     // pressed, pointer away: normal
        { false, false, false, { true, false, false } },
        { false, true, false, { false, false, true } },     // hot wins over disabled
        { false, true, true, { false, true, false } },
        { false, false, true, { true, false, false } },
    };
    for (int horizontal = 0; horizontal < 2; ++horizontal) {
        for (int which = 0; which < 2; ++which) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "horizontal " << horizontal << " button " << which << " enabled "
                                                << c.enabled << " hot " << c.hot << " pressed " << c.pressed);
                ControlHost host;
                RecordingPainter painter;
                PinnedSpin spin;
                spin.SetPainter(&painter);
                spin.Create(WS_CHILD | WS_VISIBLE | (horizontal ? UDS_HORZ : 0), CRect(10, 10, 40, 40), &host, 1);
                spin.EnableWindow(c.enabled);
                spin.Pin(which == 0 && c.hot, which == 1 && c.hot, which == 0 && c.pressed, which == 1 && c.pressed);
                vlmtest::PumpMessages();
                painter.calls.clear();
                spin.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
                ASSERT_EQ(2u, painter.calls.size());
                const Call& mine = painter.calls[which];
                const Call& other = painter.calls[1 - which];
                EXPECT_EQ(c.args.disabled, mine.disabled);
                EXPECT_EQ(c.args.pressed, mine.pressed);
                EXPECT_EQ(c.args.hot, mine.hot);
                EXPECT_EQ(!c.enabled, other.disabled);
                EXPECT_FALSE(other.pressed || other.hot);
            }
        }
    }
}

// The skin's looks: frame and face per look (disabled before hot before
// pressed), the arrow centred, and no edge where the two buttons meet.
TEST(SpinButtonLook, LooksAndArrows)
{
    struct Look { bool disabled, pressed, hot; COLORREF outer, inner, face, glyph; } looks[] = {
        { false, false, false, FRAME, WHITE, NORMAL_FACE, BLACK },
        { false, false, true, FRAME, WHITE, HOT_FACE, BLACK },
        { false, true, false, FRAME, WHITE, PRESSED_FACE, BLACK },
        { false, true, true, FRAME, WHITE, HOT_FACE, BLACK },        // hot wins over pressed
        { true, false, false, DIS_FRAME, CLR_NONE, DIS_FACE, DIS_GLYPH },
        { true, true, true, DIS_FRAME, CLR_NONE, DIS_FACE, DIS_GLYPH },
    };
    enum { UP, DOWN, LEFT, RIGHT };
    for (int dir = UP; dir <= RIGHT; ++dir) {
        for (const Look& l : looks) {
            SCOPED_TRACE(testing::Message() << "direction " << dir << " disabled " << l.disabled << " pressed "
                                            << l.pressed << " hot " << l.hot);
            VellumSpinButtonPainter painter;
            vlmtest::Canvas canvas(40, 40, RGB(1, 2, 3));
            const CRect rc(5, 6, 25, 18);   // 20 x 12
            switch (dir) {
            case UP: painter.DrawUpButton(canvas.dc(), rc, l.disabled, l.pressed, l.hot); break;
            case DOWN: painter.DrawDownButton(canvas.dc(), rc, l.disabled, l.pressed, l.hot); break;
            case LEFT: painter.DrawLeftButton(canvas.dc(), rc, l.disabled, l.pressed, l.hot); break;
            case RIGHT: painter.DrawRightButton(canvas.dc(), rc, l.disabled, l.pressed, l.hot); break;
            }
            Image img = canvas.Grab();
            EXPECT_EQ(40 * 40 - 20 * 12, img.Count(CRect(0, 0, 40, 40), RGB(1, 2, 3)));
            // Outer ring on the three free edges; the meeting edge has face
            // (or the inner ring's continuation) instead.
            CRect top(5, 6, 25, 7), bottom(5, 17, 25, 18), left(5, 6, 6, 18), right(24, 6, 25, 18);
            CRect meeting = dir == UP ? bottom : dir == DOWN ? top : dir == LEFT ? right : left;
            for (const CRect& edge : { top, bottom, left, right }) {
                if (edge == meeting)
                    continue;
                EXPECT_TRUE(img.IsUniform(edge, l.outer));
            }
            CRect inner(meeting);
            if (dir == UP || dir == DOWN)
                inner.DeflateRect(2, 0);
            else
                inner.DeflateRect(0, 2);
            if (l.face != l.outer) {
                EXPECT_EQ(0, img.Count(inner, l.outer));
            }
            // The arrow centred at its own size (10 x 5 or 5 x 10): its solid
            // triangle has the full base on the far side and the tip towards
            // the arrow's direction.
            CRect glyph = img.BoundsOf(l.glyph, CRect(7, 8, 23, 16));
            ASSERT_FALSE(glyph.IsRectEmpty());
            const CRect expected[4] = { CRect(11, 10, 19, 14), CRect(11, 9, 19, 13), CRect(13, 8, 17, 16),
                                        CRect(12, 8, 16, 16) };
            EXPECT_EQ(expected[dir], glyph);
            int tip, base;
            switch (dir) {
            case UP: tip = glyph.top; base = glyph.bottom - 1; break;
            case DOWN: tip = glyph.bottom - 1; base = glyph.top; break;
            case LEFT: tip = glyph.left; base = glyph.right - 1; break;
            default: tip = glyph.right - 1; base = glyph.left; break;
            }
            if (dir == UP || dir == DOWN) {
                EXPECT_EQ(2, img.Count(CRect(7, tip, 23, tip + 1), l.glyph));
                EXPECT_EQ(8, img.Count(CRect(7, base, 23, base + 1), l.glyph));
            } else {
                EXPECT_EQ(2, img.Count(CRect(tip, 6, tip + 1, 18), l.glyph));
                EXPECT_EQ(8, img.Count(CRect(base, 6, base + 1, 18), l.glyph));
            }
            EXPECT_EQ(l.face, img.At(8, 9));
            if (l.inner != CLR_NONE) {
                EXPECT_EQ(l.inner, dir == RIGHT ? img.At(23, 9) : img.At(6, 9));
            }
        }
    }
}

// Buttons lower than their frame pieces stay inside their own halves.
TEST(SpinButtonLook, TinyButtonsStayInside)
{
    VellumSpinButtonPainter painter;
    for (int h = 1; h <= 4; ++h) {
        SCOPED_TRACE(h);
        vlmtest::Canvas canvas(20, 20, RGB(1, 2, 3));
        painter.DrawDownButton(canvas.dc(), CRect(2, 10, 18, 10 + h), false, false, false);
        painter.DrawLeftButton(canvas.dc(), CRect(2, 2, 2 + h, 8), false, false, false);
        Image img = canvas.Grab();
        EXPECT_EQ(20 * 20 - 16 * h - 6 * h, img.Count(CRect(0, 0, 20, 20), RGB(1, 2, 3)));
    }
}

// A real press on the up button of a spin with a buddy edit: the platform
// counts at once and repeats while the button is held, the button is drawn
// pressed all along; moving off shows it normal, coming back pressed again;
// the release leaves it hot.
TEST(SpinButtonCtrl, PressAutoRepeatAndBuddy)
{
    for (int horizontal = 0; horizontal < 2; ++horizontal) {
        SCOPED_TRACE(testing::Message() << "horizontal " << horizontal);
        ControlHost host;
        CEdit edit;
        edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 70, 32), &host, 1);
        VellumSpinButtonCtrl spin;
        const DWORD style = UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | (horizontal ? UDS_HORZ : 0);
        CRect rect = horizontal ? CRect(80, 10, 120, 30) : CRect(80, 10, 96, 42);
        spin.Create(WS_CHILD | WS_VISIBLE | style, rect, &host, 2);
        spin.SetBuddy(&edit);
        spin.SetRange32(0, 1000);
        spin.SetPos32(10);
        vlmtest::PumpMessages();
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(CString(L"10"), text);

        // The button that raises the value: up, or right when horizontal.
        CRect client;
        spin.GetClientRect(&client);
        CRect up = horizontal ? CRect(client.Width() / 2, 0, client.Width(), client.Height())
                              : CRect(0, 0, client.Width(), client.Height() / 2);
        CPoint on = up.CenterPoint();
        PointerTo(spin, on);
        MoveMouse(spin, on.x, on.y);
        EXPECT_EQ(HOT_FACE, FaceAt(GrabPainted(spin), up));

        SendMouse(MOUSEEVENTF_LEFTDOWN);
        vlmtest::PumpFor(60);
        int first = spin.GetPos32();
        EXPECT_EQ(11, first);
        EXPECT_EQ(PRESSED_FACE, FaceAt(GrabPainted(spin), up));
        vlmtest::PumpFor(900);
        int repeated = spin.GetPos32();
        EXPECT_GT(repeated, first + 1);
        EXPECT_EQ(PRESSED_FACE, FaceAt(GrabPainted(spin), up));
        edit.GetWindowText(text);
        EXPECT_EQ(repeated, _wtoi(text));

        // Off the button (the platform holds the capture): normal; back: pressed.
        CPoint away(client.Width() + 30, client.Height() + 30);
        PointerTo(spin, away);
        MoveMouse(spin, away.x, away.y, MK_LBUTTON);
        EXPECT_EQ(NORMAL_FACE, FaceAt(GrabPainted(spin), up));
        PointerTo(spin, on);
        MoveMouse(spin, on.x, on.y, MK_LBUTTON);
        EXPECT_EQ(PRESSED_FACE, FaceAt(GrabPainted(spin), up));

        SendMouse(MOUSEEVENTF_LEFTUP);
        vlmtest::PumpFor(60);
        EXPECT_EQ(HOT_FACE, FaceAt(GrabPainted(spin), up));
        int released = spin.GetPos32();
        vlmtest::PumpFor(300);
        EXPECT_EQ(released, spin.GetPos32());

        PointerTo(host, CPoint(390, 290));
        vlmtest::PumpFor(500);
        EXPECT_EQ(NORMAL_FACE, FaceAt(GrabPainted(spin), up));
    }
}

// Leaving the control with a button pressed clears only hot; without a buddy
// a press counts harmlessly; a control without a painter or without size
// paints nothing.
TEST(SpinButtonCtrl, LeaveNoBuddyNoPainter)
{
    ControlHost host;
    VellumSpinButtonCtrl spin;
    spin.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 26, 40), &host, 1);
    spin.SetRange32(0, 5);
    spin.SetPos32(2);
    CRect down(0, 15, 16, 30);
    spin.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(8, 20));
    spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 20));
    EXPECT_EQ(PRESSED_FACE, FaceAt(GrabPainted(spin), down));
    spin.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(NORMAL_FACE, FaceAt(GrabPainted(spin), down));
    spin.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, 20));
    EXPECT_EQ(PRESSED_FACE, FaceAt(GrabPainted(spin), down));
    spin.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, 20));
    EXPECT_EQ(HOT_FACE, FaceAt(GrabPainted(spin), down));
    ::ReleaseCapture();

    AbstractSpinButtonCtrl bare;
    bare.Create(WS_CHILD | WS_VISIBLE, CRect(40, 10, 56, 40), &host, 2);
    bare.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(8, 5));
    bare.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 5));
    bare.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, 5));
    GrabPainted(bare);
    VellumSpinButtonCtrl empty;
    empty.Create(WS_CHILD | WS_VISIBLE, CRect(60, 10, 60, 10), &host, 3);
    GrabPainted(empty);
    EXPECT_TRUE(::IsWindow(bare.m_hWnd));
    ::ReleaseCapture();
}

// A real double click on a button: the second press counts and presses the
// button like the first.
TEST(SpinButtonCtrl, DoubleClickCountsTwice)
{
    ControlHost host;
    VellumSpinButtonCtrl spin;
    spin.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 27, 42), &host, 1);
    spin.SetRange32(0, 100);
    spin.SetPos32(50);
    vlmtest::PumpMessages();
    const CRect up(0, 0, 17, 16);
    PointerTo(spin, up.CenterPoint());
    MoveMouse(spin, up.CenterPoint().x, up.CenterPoint().y);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    vlmtest::PumpFor(50);
    EXPECT_EQ(PRESSED_FACE, FaceAt(GrabPainted(spin), up));
    SendMouse(MOUSEEVENTF_LEFTUP);
    vlmtest::PumpFor(50);
    EXPECT_EQ(52, spin.GetPos32());
    EXPECT_EQ(HOT_FACE, FaceAt(GrabPainted(spin), up));
}

// Disabling and enabling repaint the whole control in the other look.
TEST(SpinButtonCtrl, EnableRepaints)
{
    for (DWORD style : { (DWORD)0, (DWORD)UDS_HORZ }) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        ControlHost host;
        VellumSpinButtonCtrl spin;
        spin.Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 44, 42), &host, 1);
        EXPECT_EQ(FRAME, GrabPainted(spin).At(0, 0));
        spin.EnableWindow(FALSE);
        vlmtest::Image img = GrabPainted(spin);
        EXPECT_EQ(DIS_FRAME, img.At(0, 0));
        EXPECT_EQ(DIS_FRAME, img.At(img.Width() - 1, img.Height() - 1));
        EXPECT_EQ(DIS_FACE, img.At(3, 3));
        spin.EnableWindow(TRUE);
        EXPECT_EQ(NORMAL_FACE, FaceAt(GrabPainted(spin), CRect(0, 0, 17, 16)));
    }
}
