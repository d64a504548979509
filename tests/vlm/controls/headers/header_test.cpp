// Header control: the item looks per state (pixels of real headers driven by
// real messages and input), text format and margins, the filler, the
// disabled look taken from the parent, column resizing without any classic
// face, and bad input.
#include <gtest/gtest.h>

#include <Vlm.h>

#include "ControlHost.h"

using vlmtest::Image;

namespace {

const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF FRAME = RGB(0x74, 0x79, 0x80);
const COLORREF NORMAL = RGB(0xCE, 0xD4, 0xD9);
const COLORREF HOT = RGB(0xB7, 0xC1, 0xC6);
const COLORREF DOWN = RGB(0x74, 0x79, 0x80);
const COLORREF DISABLED = RGB(0xD5, 0xDB, 0xDF);
const COLORREF DISABLED_EDGE_IN = RGB(0xDF, 0xE4, 0xE6);
const COLORREF DISABLED_EDGE_OUT = RGB(0xC3, 0xC9, 0xCD);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF DISABLED_TEXT = RGB(172, 177, 179);

const int HEIGHT = 20;

// A header in a plain child window (its parent, as a list view would be).
struct Fixture {
    ControlHost host;
    CWnd parent;
    VellumHeaderCtrl header;

    explicit Fixture(DWORD style = HDS_BUTTONS | HDS_FULLDRAG, int width = 300)
    {
        parent.Create(NULL, L"parent", WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + width, 10 + HEIGHT), &host, 1);
        header.Create(WS_CHILD | WS_VISIBLE | HDS_HORZ | style, CRect(0, 0, width, HEIGHT), &parent, 2);
        header.SetFont(&host.m_font);
    }
    void Add(const wchar_t* text, int width, int fmt = HDF_LEFT)
    {
        HDITEMW item = {};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = const_cast<wchar_t*>(text);
        item.cxy = width;
        item.fmt = fmt | HDF_STRING;
        header.InsertItem(header.GetItemCount(), &item);
    }
    Image Painted() { return GrabPainted(header); }
    CRect ItemRect(int i)
    {
        CRect rc;
        header.GetItemRect(i, &rc);
        return rc;
    }
};

// The frame of one box: white top and left, a two-pixel right edge (inside,
// outside) unless it is the filler, a two-pixel bottom edge, the centre.
struct BoxLook {
    COLORREF topLeft, centre, edgeIn, edgeOut;
};
const BoxLook NORMAL_BOX = { WHITE, NORMAL, WHITE, FRAME };
const BoxLook HOT_BOX = { WHITE, HOT, WHITE, FRAME };
const BoxLook DOWN_BOX = { WHITE, DOWN, WHITE, FRAME };
const BoxLook DISABLED_BOX = { DISABLED, DISABLED, DISABLED_EDGE_IN, DISABLED_EDGE_OUT };

void ExpectBox(const Image& img, const CRect& rc, const BoxLook& look, bool rightEdge = true)
{
    EXPECT_EQ(look.topLeft, img.At(rc.left + 3, rc.top));
    EXPECT_EQ(look.topLeft, img.At(rc.left, rc.top + 5));
    EXPECT_EQ(look.centre, img.At(rc.left + 2, rc.top + 2));
    EXPECT_EQ(look.edgeIn, img.At(rc.left + 3, rc.bottom - 2));
    EXPECT_EQ(look.edgeOut, img.At(rc.left + 3, rc.bottom - 1));
    if (rightEdge) {
        EXPECT_EQ(look.edgeIn, img.At(rc.right - 2, rc.top + 5));
        EXPECT_EQ(look.edgeOut, img.At(rc.right - 1, rc.top + 5));
        EXPECT_EQ(look.edgeOut, img.At(rc.right - 1, rc.bottom - 1));
    } else {
        EXPECT_EQ(look.centre, img.At(rc.right - 2, rc.top + 5));
        EXPECT_EQ(look.topLeft, img.At(rc.right - 1, rc.top + 5));
    }
}

// Pixels of the platform's classic header faces, which the skin never uses.
int ClassicPixels(const Image& img)
{
    RECT all = { 0, 0, img.Width(), img.Height() };
    return img.Count(all, ::GetSysColor(COLOR_BTNFACE)) + img.Count(all, ::GetSysColor(COLOR_BTNSHADOW));
}

// The bounding box of the text drawn in one colour inside an item.
CRect TextBounds(const Image& img, const CRect& item, COLORREF color)
{
    return img.BoundsOf(color, item);
}

void PressMouse(bool down)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &in, sizeof(in));
    vlmtest::PumpFor(30);
}

void MoveCursor(CWnd& wnd, int x, int y)
{
    CPoint pt(x, y);
    wnd.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    vlmtest::PumpFor(30);
}

}  // namespace

TEST(Header, ItemsAndFillerInTheNormalLook)
{
    Fixture f;
    f.Add(L"One", 60);
    f.Add(L"Two", 80);
    Image img = f.Painted();
    ExpectBox(img, f.ItemRect(0), NORMAL_BOX);
    ExpectBox(img, f.ItemRect(1), NORMAL_BOX);
    // The filler: same top, left and bottom, no right edge.
    ExpectBox(img, CRect(140, 0, 300, HEIGHT), NORMAL_BOX, false);
    EXPECT_EQ(0, ClassicPixels(img));
    EXPECT_FALSE(TextBounds(img, f.ItemRect(0), BLACK).IsRectEmpty());
}

TEST(Header, LooksPerStateOfTheMouse)
{
    // Real input: each step moves the pointer or presses or releases the
    // left button, then the looks of items 0 and 1 are checked.
    enum Step { MOVE, DOWN_AT, UP_AT };
    struct Case { Step step; int x, y; BoxLook item0, item1; const char* what; } cases[] = {
        { MOVE, 100, 10, NORMAL_BOX, HOT_BOX, "hot item under the mouse" },
        { MOVE, 30, 10, HOT_BOX, NORMAL_BOX, "hot moves with the mouse" },
        { MOVE, 100, 10, NORMAL_BOX, HOT_BOX, "back" },
        { DOWN_AT, 100, 10, NORMAL_BOX, DOWN_BOX, "pressed" },
        { MOVE, 200, 10, NORMAL_BOX, NORMAL_BOX, "moved off with the button down: normal" },
        { MOVE, 30, 10, HOT_BOX, NORMAL_BOX, "over another item: that one is hot, not pressed" },
        { MOVE, 100, 10, NORMAL_BOX, DOWN_BOX, "back on it: pressed again" },
        { UP_AT, 100, 10, NORMAL_BOX, HOT_BOX, "released: hot" },
        { MOVE, 200, 10, NORMAL_BOX, NORMAL_BOX, "over the filler: nothing hot" },
        { MOVE, 100, 10, NORMAL_BOX, HOT_BOX, "hot again" },
        { MOVE, 100, 150, NORMAL_BOX, NORMAL_BOX, "left the control: nothing hot" },
    };
    Fixture f;
    f.Add(L"One", 60);
    f.Add(L"Two", 80);
    f.Painted();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveCursor(f.header, c.x, c.y);
        if (c.step != MOVE)
            PressMouse(c.step == DOWN_AT);
        if (c.y >= HEIGHT)
            vlmtest::PumpFor(600);  // the platform polls for the leave at the hover time
        Image img = f.Painted();
        ExpectBox(img, f.ItemRect(0), c.item0);
        ExpectBox(img, f.ItemRect(1), c.item1);
        EXPECT_EQ(0, ClassicPixels(img));
    }
}

TEST(Header, PressedTextIsWhiteAndShifted)
{
    Fixture f;
    f.Add(L"Mmm", 80, HDF_LEFT);
    CRect item = f.ItemRect(0);
    // Inside the frame pieces (the white edges would count as text).
    CRect centre(item.left + 1, item.top + 1, item.right - 2, item.bottom - 2);
    MoveCursor(f.header, 40, 10);
    CRect hot = TextBounds(f.Painted(), centre, BLACK);
    PressMouse(true);
    CRect down = TextBounds(f.Painted(), centre, WHITE);
    PressMouse(false);
    ASSERT_FALSE(hot.IsRectEmpty());
    ASSERT_FALSE(down.IsRectEmpty());
    // The text rectangle loses 2 pixels at the left and top: 2 to the right,
    // and vertically centred in a box 2 pixels shorter, 1 down.
    EXPECT_EQ(hot.left + 2, down.left);
    EXPECT_EQ(hot.top + 1, down.top);
}

TEST(Header, FlatHeaderLooksNormalInEveryState)
{
    Fixture f(HDS_FULLDRAG);
    f.Add(L"One", 60);
    f.Add(L"Two", 80);
    MoveCursor(f.header, 100, 10);
    ExpectBox(f.Painted(), f.ItemRect(1), NORMAL_BOX);
    PressMouse(true);
    ExpectBox(f.Painted(), f.ItemRect(1), NORMAL_BOX);
    PressMouse(false);
    ExpectBox(f.Painted(), CRect(140, 0, 300, HEIGHT), NORMAL_BOX, false);
}

TEST(Header, DisabledLookComesFromTheParent)
{
    struct Case { bool parentDisabled, headerDisabled; BoxLook look; COLORREF text; } cases[] = {
        { true, false, DISABLED_BOX, DISABLED_TEXT },
        { true, true, DISABLED_BOX, DISABLED_TEXT },
        { false, true, NORMAL_BOX, BLACK },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "parent " << c.parentDisabled << " header " << c.headerDisabled);
        Fixture f;
        f.Add(L"One", 60);
        f.parent.EnableWindow(!c.parentDisabled);
        f.header.EnableWindow(!c.headerDisabled);
        f.header.Invalidate();
        Image img = f.Painted();
        ExpectBox(img, f.ItemRect(0), c.look);
        ExpectBox(img, CRect(60, 0, 300, HEIGHT), c.look, false);
        EXPECT_FALSE(TextBounds(img, f.ItemRect(0), c.text).IsRectEmpty());
    }
}

TEST(Header, TextAlignmentEllipsisAndMargins)
{
    struct Case { int fmt; const wchar_t* text; int width; const char* where; } cases[] = {
        { HDF_LEFT, L"Left", 100, "left" },
        { HDF_RIGHT, L"Right", 100, "right" },
        { HDF_CENTER, L"Centre", 100, "centre" },
        { HDF_RIGHT | HDF_CENTER, L"Both", 100, "right" },
        { HDF_LEFT, L"A text far too long for its narrow column", 70, "ellipsis" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Fixture f;
        f.Add(c.text, c.width, c.fmt);
        CRect item = f.ItemRect(0);
        CRect text = TextBounds(f.Painted(), item, BLACK);
        ASSERT_FALSE(text.IsRectEmpty());
        // Never within 6 pixels of either edge.
        EXPECT_GE(text.left, item.left + 6);
        EXPECT_LE(text.right, item.right - 6);
        std::string where = c.where;
        if (where == "left") {
            EXPECT_LE(text.left, item.left + 8);
        } else if (where == "right") {
            EXPECT_GE(text.right, item.right - 8);
        } else if (where == "centre") {
            EXPECT_LE(abs((text.left - item.left) - (item.right - text.right)), 2);
        } else {
            // Cut short: the text (and its dots) reaches near the margin.
            EXPECT_GE(text.right, item.right - 6 - 10);
        }
    }
}

TEST(Header, ItemsThatFillTheWidthLeaveNoFiller)
{
    Fixture f(HDS_BUTTONS, 140);
    f.Add(L"One", 60);
    f.Add(L"Two", 80);
    Image img = f.Painted();
    ExpectBox(img, f.ItemRect(1), NORMAL_BOX);
    EXPECT_EQ(FRAME, img.At(139, 5));
}

TEST(Header, BadInputIsHarmless)
{
    std::wstring longText(2000, L'W');
    struct Case { const char* what; int items; int width; const wchar_t* text; } cases[] = {
        { "no items: one filler box over the width", 0, 0, NULL },
        { "zero-width columns", 3, 0, L"zero" },
        { "text longer than the item buffer", 1, 120, longText.c_str() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        for (int i = 0; i < c.items; ++i)
            f.Add(c.text, c.width);
        Image img = f.Painted();
        if (c.items == 0 || c.width == 0)
            ExpectBox(img, CRect(0, 0, 300, HEIGHT), NORMAL_BOX, false);
        EXPECT_EQ(0, ClassicPixels(img));
        // Messages with indexes and points that hit nothing.
        MoveMouse(f.header, 1000, 1000, MK_LBUTTON);
        f.header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, -5));
        f.header.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-5, -5));
        f.header.SendMessage(WM_MOUSELEAVE);
        vlmtest::GdiLeakProbe probe;
        for (int i = 0; i < 50; ++i) {
            f.header.Invalidate();
            f.header.UpdateWindow();
        }
        EXPECT_LE(probe.Growth(), 0);
    }
    // A header with no painter paints nothing and does not crash.
    ControlHost host;
    AbstractHeaderCtrl bare;
    bare.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS, CRect(0, 0, 100, 20), &host, 3);
    HDITEMW item = {};
    item.mask = HDI_WIDTH;
    item.cxy = 40;
    bare.InsertItem(0, &item);
    GrabPainted(bare);
}

TEST(Header, ResizingByTheDividerShowsOnlyTheSkin)
{
    Fixture f;
    f.Add(L"One", 60);
    f.Add(L"Two", 80);
    f.Painted();
    // Press on the divider at x 60 and drag it right in steps, with real input.
    MoveCursor(f.header, 60, 10);
    PressMouse(true);
    for (int x = 64; x <= 100; x += 12) {
        MoveCursor(f.header, x, 10);
        Image now = GrabNow(f.header);
        EXPECT_EQ(0, ClassicPixels(now)) << "during the drag at x " << x;
        // The item being resized is not drawn pressed.
        EXPECT_NE(DOWN, GrabPainted(f.header).At(2, 2));
    }
    PressMouse(false);
    EXPECT_GT(f.ItemRect(0).Width(), 60);
    MoveCursor(f.host, 350, 250);
    vlmtest::PumpFor(600);
    Image img = f.Painted();
    ExpectBox(img, f.ItemRect(0), NORMAL_BOX);
    EXPECT_EQ(0, ClassicPixels(img));
}
