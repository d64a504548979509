// Sliders: the thumb's looks per state and orientation, the skin's box, the
// replaced thumb rectangle, hot and pressed tracking by real mouse input,
// the focus frame, and dragging by the platform.
#include <gtest/gtest.h>

#include <Vlm.h>

#include <string>
#include <vector>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

const COLORREF FRAME = RGB(116, 121, 128);
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF FACE = RGB(206, 212, 217);
const COLORREF DIS_FRAME = RGB(195, 201, 205);
const COLORREF DIS_INNER = RGB(223, 228, 230);
const COLORREF DIS_FACE = RGB(213, 219, 223);
const COLORREF FOCUS = RGB(217, 183, 130);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF NORMAL_BODY = RGB(116, 121, 128);
const COLORREF HOT_BODY = RGB(79, 83, 87);

struct SliderFixture {
    ControlHost host;
    VellumSliderCtrl slider;
    explicit SliderFixture(DWORD style = TBS_HORZ, CRect rect = CRect(20, 20, 220, 50))
    {
        slider.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, rect, &host, 1);
        slider.SetRange(0, 100);
        slider.SetPos(50);
        vlmtest::PumpMessages();
    }
    CRect Thumb()
    {
        CRect rc;
        slider.GetThumbRect(&rc);
        return rc;
    }
    // The body colour in the middle of one half of the thumb (clear of the
    // grip).
    COLORREF Body()
    {
        CRect t = Thumb();
        Image img = GrabPainted(slider);
        if (slider.GetStyle() & TBS_VERT)
            return img.At(t.CenterPoint().x, t.top + 4);
        return img.At(t.left + 4, t.CenterPoint().y);
    }
};

}  // namespace

// The thumb: frame, one-pixel ring, body, and a two-pixel grip of the ring
// colour across the middle; the look follows disabled, then pressed, then
// hot. The grip runs across the slider's direction.
TEST(SliderLook, ThumbLooksPerStateAndOrientation)
{
    struct State { bool disabled, pressed, hot; COLORREF frame, ring, body; } states[] = {
        { false, false, false, BLACK, WHITE, NORMAL_BODY },
        { false, false, true, BLACK, WHITE, HOT_BODY },
        { false, true, true, BLACK, WHITE, BLACK },
        { false, true, false, BLACK, WHITE, BLACK },
        { true, false, false, RGB(172, 177, 179), DIS_INNER, DIS_FRAME },
        { true, true, true, RGB(172, 177, 179), DIS_INNER, DIS_FRAME },
    };
    for (int vertical = 0; vertical < 2; ++vertical) {
        for (const State& s : states) {
            SCOPED_TRACE(testing::Message() << "vertical " << vertical << " disabled " << s.disabled << " pressed "
                                            << s.pressed << " hot " << s.hot);
            VellumSliderPainter painter;
            vlmtest::Canvas canvas(40, 40, RGB(1, 2, 3));
            CRect thumb = vertical ? CRect(5, 10, 29, 31) : CRect(10, 5, 31, 29);
            if (vertical)
                painter.DrawVerticalThumb(canvas.dc(), thumb, s.disabled, s.pressed, s.hot);
            else
                painter.DrawHorizontalThumb(canvas.dc(), thumb, s.disabled, s.pressed, s.hot);
            Image img = canvas.Grab();
            CRect ring(thumb), body(thumb);
            ring.DeflateRect(1, 1);
            body.DeflateRect(2, 2);
            // Nothing outside the thumb.
            EXPECT_EQ(40 * 40 - thumb.Width() * thumb.Height(), img.Count(CRect(0, 0, 40, 40), RGB(1, 2, 3)));
            EXPECT_TRUE(img.IsUniform(CRect(thumb.left, thumb.top, thumb.right, thumb.top + 1), s.frame));
            EXPECT_TRUE(img.IsUniform(CRect(thumb.left, thumb.bottom - 1, thumb.right, thumb.bottom), s.frame));
            EXPECT_TRUE(img.IsUniform(CRect(thumb.left, thumb.top, thumb.left + 1, thumb.bottom), s.frame));
            EXPECT_TRUE(img.IsUniform(CRect(thumb.right - 1, thumb.top, thumb.right, thumb.bottom), s.frame));
            EXPECT_TRUE(img.IsUniform(CRect(ring.left, ring.top, ring.left + 1, ring.bottom), s.ring));
            EXPECT_TRUE(img.IsUniform(CRect(ring.left, ring.top, ring.right, ring.top + 1), s.ring));
            EXPECT_TRUE(img.IsUniform(CRect(ring.left, ring.bottom - 1, ring.right, ring.bottom), s.ring));
            CRect grip(ring);
            if (vertical) {
                int m = (ring.top + ring.bottom) / 2;
                grip.top = m - 1;
                grip.bottom = m + 1;
            } else {
                int m = (ring.left + ring.right) / 2;
                grip.left = m - 1;
                grip.right = m + 1;
            }
            EXPECT_TRUE(img.IsUniform(grip, s.ring));
            int bodyPixels = body.Width() * body.Height() - (vertical ? 2 * body.Width() : 2 * body.Height());
            EXPECT_EQ(bodyPixels, img.Count(body, s.body));
        }
    }
}

// The box over the whole control, enabled and disabled, and no channel; a
// vertical slider looks the same turned.
TEST(SliderLook, BoxEnabledAndDisabled)
{
    struct Case { DWORD style; bool disabled; COLORREF outer, inner, face; } cases[] = {
        { TBS_HORZ, false, FRAME, WHITE, FACE },
        { TBS_HORZ, true, DIS_FRAME, DIS_INNER, DIS_FACE },
        { TBS_VERT, false, FRAME, WHITE, FACE },
        { TBS_VERT, true, DIS_FRAME, DIS_INNER, DIS_FACE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " disabled " << c.disabled);
        CRect rect = (c.style & TBS_VERT) ? CRect(20, 20, 50, 180) : CRect(20, 20, 180, 50);
        SliderFixture f(c.style | TBS_NOTICKS, rect);
        f.slider.EnableWindow(!c.disabled);
        Image img = GrabPainted(f.slider);
        const int w = rect.Width(), h = rect.Height();
        EXPECT_TRUE(img.IsUniform(CRect(0, 0, w, 1), c.outer));
        EXPECT_TRUE(img.IsUniform(CRect(0, h - 1, w, h), c.outer));
        EXPECT_TRUE(img.IsUniform(CRect(0, 0, 1, h), c.outer));
        EXPECT_TRUE(img.IsUniform(CRect(w - 1, 0, w, h), c.outer));
        EXPECT_TRUE(img.IsUniform(CRect(1, 1, w - 1, 2), c.inner));
        EXPECT_TRUE(img.IsUniform(CRect(1, h - 2, w - 1, h - 1), c.inner));
        // Everything else is face or thumb.
        CRect thumb = f.Thumb();
        CRect inside(2, 2, w - 2, h - 2);
        int faces = img.Count(inside, c.face);
        EXPECT_EQ(inside.Width() * inside.Height() - thumb.Width() * thumb.Height(), faces);
    }
}

// A host asking for the thumb gets 21 pixels along the slider around the
// middle of the platform's thumb, across it at an inset of 3.
TEST(SliderCtrl, ThumbRectReplaced)
{
    for (int vertical = 0; vertical < 2; ++vertical) {
        for (int pos : { 0, 37, 100 }) {
            SCOPED_TRACE(testing::Message() << "vertical " << vertical << " pos " << pos);
            ControlHost host;
            DWORD style = WS_CHILD | WS_VISIBLE | (vertical ? TBS_VERT : TBS_HORZ);
            CRect rect = vertical ? CRect(10, 10, 40, 190) : CRect(10, 10, 190, 40);
            CSliderCtrl platform;
            VellumSliderCtrl skinned;
            platform.Create(style, rect, &host, 1);
            skinned.Create(style, rect + CPoint(0, 200 * !vertical + 40 * vertical), &host, 2);
            platform.SetRange(0, 100);
            skinned.SetRange(0, 100);
            platform.SetPos(pos);
            skinned.SetPos(pos);
            CRect p, s;
            platform.GetThumbRect(&p);
            skinned.SendMessage(TBM_GETTHUMBRECT, 0, (LPARAM)&s);
            if (vertical) {
                int c = (p.top + p.bottom - 16) / 2;
                EXPECT_EQ(CRect(3, c - 2, 27, c + 19), s);
            } else {
                int c = (p.left + p.right - 16) / 2;
                EXPECT_EQ(CRect(c - 2, 3, c + 19, 27), s);
            }
        }
    }
}

// Hot tracking by the real pointer: over the thumb it turns hot; resting
// off the thumb inside the control (hover) or leaving the control clears it.
TEST(SliderCtrl, HotTrackingWithHoverAndLeave)
{
    SliderFixture f;
    CRect thumb = f.Thumb();
    EXPECT_EQ(NORMAL_BODY, f.Body());

    PointerTo(f.slider, thumb.CenterPoint());
    MoveMouse(f.slider, thumb.CenterPoint().x, thumb.CenterPoint().y);
    EXPECT_EQ(HOT_BODY, f.Body());

    // Off the thumb, still inside: hot until the pointer rests.
    CPoint off(thumb.right + 20, thumb.CenterPoint().y);
    PointerTo(f.slider, off);
    MoveMouse(f.slider, off.x, off.y);
    vlmtest::PumpFor(150);
    EXPECT_EQ(NORMAL_BODY, f.Body());

    // Back on the thumb; resting there keeps it hot, and leaving after a
    // rest still clears it.
    PointerTo(f.slider, thumb.CenterPoint());
    MoveMouse(f.slider, thumb.CenterPoint().x, thumb.CenterPoint().y);
    vlmtest::PumpFor(100);
    EXPECT_EQ(HOT_BODY, f.Body());
    // Wine checks a leave at the default hover interval (400 ms).
    PointerTo(f.host, CPoint(5, 150));
    vlmtest::PumpFor(600);
    EXPECT_EQ(NORMAL_BODY, f.Body());
}

// Real dragging: the platform moves the thumb and the value while the thumb
// is drawn pressed; the release clears pressed.
TEST(SliderCtrl, DragByThePlatform)
{
    for (int vertical = 0; vertical < 2; ++vertical) {
        SCOPED_TRACE(testing::Message() << "vertical " << vertical);
        SliderFixture f(vertical ? TBS_VERT : TBS_HORZ, vertical ? CRect(20, 20, 50, 220) : CRect(20, 20, 220, 50));
        CRect thumb = f.Thumb();
        CPoint start = thumb.CenterPoint();
        PointerTo(f.slider, start);
        MoveMouse(f.slider, start.x, start.y);
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        vlmtest::PumpFor(50);
        EXPECT_EQ(BLACK, f.Body());
        CPoint end = vertical ? CPoint(start.x, start.y + 50) : CPoint(start.x + 50, start.y);
        for (int i = 1; i <= 5; ++i)
            PointerTo(f.slider, vertical ? CPoint(start.x, start.y + 10 * i) : CPoint(start.x + 10 * i, start.y));
        vlmtest::PumpFor(50);
        EXPECT_GT(f.slider.GetPos(), 65);
        // The thumb followed the pointer and is still pressed under it.
        CRect moved = f.Thumb();
        EXPECT_TRUE(moved.PtInRect(end));
        EXPECT_EQ(BLACK, f.Body());
        SendMouse(MOUSEEVENTF_LEFTUP);
        vlmtest::PumpFor(50);
        EXPECT_EQ(HOT_BODY, f.Body());
        PointerTo(f.host, CPoint(390, 290));
        vlmtest::PumpFor(50);
    }
}

// Pressing on the thumb and leaving the thumb: pressed stays set but is
// drawn only while hot; a press beside the thumb (paging) never presses it.
TEST(SliderCtrl, PressedShowsOnlyWhileHot)
{
    SliderFixture f;
    CRect thumb = f.Thumb();
    CPoint c = thumb.CenterPoint();
    f.slider.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(c.x, c.y));
    f.slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(BLACK, f.Body());
    f.slider.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(NORMAL_BODY, f.Body());
    f.slider.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(BLACK, f.Body());
    f.slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(HOT_BODY, f.Body());

    // Another window taking the mouse ends a press without a release.
    f.slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.x, c.y));
    EXPECT_EQ(BLACK, f.Body());
    f.host.SetCapture();
    ::ReleaseCapture();
    EXPECT_EQ(HOT_BODY, f.Body());

    f.slider.SendMessage(WM_MOUSELEAVE, 0, 0);
    CPoint page(thumb.right + 30, c.y);
    f.slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(page.x, page.y));
    f.slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(page.x, page.y));
    EXPECT_NE(BLACK, f.Body());
}

// The focus frame: a one-pixel outline 2 pixels inside the client edge, only
// while the slider has the keyboard focus.
TEST(SliderCtrl, FocusFrame)
{
    for (int vertical = 0; vertical < 2; ++vertical) {
        SCOPED_TRACE(testing::Message() << "vertical " << vertical);
        CRect rect = vertical ? CRect(20, 20, 50, 180) : CRect(20, 20, 180, 50);
        SliderFixture f(vertical ? TBS_VERT : TBS_HORZ, rect);
        const int w = rect.Width(), h = rect.Height();
        EXPECT_EQ(0, GrabPainted(f.slider).Count(CRect(0, 0, w, h), FOCUS));
        f.slider.SetFocus();
        Image img = GrabPainted(f.slider);
        EXPECT_TRUE(img.IsUniform(CRect(2, 2, w - 2, 3), FOCUS));
        EXPECT_TRUE(img.IsUniform(CRect(2, h - 3, w - 2, h - 2), FOCUS));
        EXPECT_TRUE(img.IsUniform(CRect(2, 2, 3, h - 2), FOCUS));
        EXPECT_TRUE(img.IsUniform(CRect(w - 3, 2, w - 2, h - 2), FOCUS));
        EXPECT_EQ(2 * (w - 4) + 2 * (h - 6), img.Count(CRect(0, 0, w, h), FOCUS));
        f.host.SetFocus();
        EXPECT_EQ(0, GrabPainted(f.slider).Count(CRect(0, 0, w, h), FOCUS));
    }
}

// The keyboard moves the value through the platform and the picture follows.
TEST(SliderCtrl, KeyboardMovesThumb)
{
    SliderFixture f;
    f.slider.SetFocus();
    CRect before = f.Thumb();
    Image a = GrabPainted(f.slider);
    SendKey(VK_RIGHT, false);
    SendKey(VK_RIGHT, true);
    vlmtest::PumpMessages();
    EXPECT_EQ(51, f.slider.GetPos());
    CRect after = f.Thumb();
    EXPECT_GT(after.left, before.left);
    Image b = GrabPainted(f.slider);
    EXPECT_EQ(BLACK, b.At(after.left, after.CenterPoint().y));
    EXPECT_FALSE(SamePixels(a, b));
}

// Without a thumb (TBS_NOTHUMB) nothing is drawn as a thumb and a press never
// makes it pressed; a range of one value, a tiny and a zero-sized slider and
// a slider without a painter paint harmlessly.
TEST(SliderCtrl, OddSlidersPaintHarmlessly)
{
    {
        SliderFixture f(TBS_HORZ | TBS_NOTHUMB);
        Image img = GrabPainted(f.slider);
        EXPECT_EQ(0, img.Count(CRect(0, 0, 200, 30), BLACK));
        f.slider.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(100, 15));
        f.slider.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 15));
        EXPECT_EQ(0, GrabPainted(f.slider).Count(CRect(0, 0, 200, 30), BLACK));
        f.slider.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 15));
    }
    {
        SliderFixture f;
        f.slider.SetRange(7, 7);
        f.slider.SetPos(7);
        Image img = GrabPainted(f.slider);
        EXPECT_GT(img.Count(CRect(0, 0, 200, 30), BLACK), 0);
    }
    {
        // Lower than the thumb's insets: the thumb would be inside out.
        SliderFixture f(TBS_HORZ, CRect(20, 20, 220, 24));
        Image img = GrabPainted(f.slider);
        EXPECT_EQ(0, img.Count(CRect(0, 0, 200, 4), BLACK));
        SliderFixture z(TBS_VERT, CRect(20, 20, 20, 20));
        GrabPainted(z.slider);
    }
    {
        ControlHost host;
        AbstractSliderCtrl bare;
        bare.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &host, 3);
        bare.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(50, 15));
        GrabPainted(bare);
        EXPECT_TRUE(::IsWindow(bare.m_hWnd));
    }
}
