// The skin's two scroll-bar painters on real pixels: shafts, corner, arrow
// buttons, glyphs and thumbs per look, the look priority, and a sweep of
// every operation and state for leaks.
#include <gtest/gtest.h>

#include <Vlm.h>

#include "VlmTest.h"

using vlmtest::Canvas;
using vlmtest::Image;

namespace {

// The expected pixels are compared with these values exactly, so a change of one unit in one
// channel fails. LINE serves three times: as the frame, as the face of a pressed arrow button and
// as the centre of a thumb at rest. DISABLED_LINE is both the frame and the thumb centre of the
// disabled look.
const COLORREF LINE = RGB(116, 121, 128);
const COLORREF FACE = RGB(206, 212, 217);
const COLORREF DISABLED_LINE = RGB(195, 201, 205);
const COLORREF DISABLED_FACE = RGB(213, 219, 223);
// The corner has no disabled variant: the same value is expected in both passes, while the lines
// along its edges do change.
const COLORREF CORNER = RGB(215, 221, 224);
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF HOT_FACE = RGB(183, 193, 198);
const COLORREF HOT_THUMB = RGB(79, 83, 87);

// The order is that of the painters' arguments and of the initialisers in the tables below. All
// three are bool, so a reordering would still compile and silently test other looks.
struct Flags { bool disabled, pressed, hot; };

}  // namespace

TEST(ScrollBarPainter, ShaftsAndCorner)
{
    VellumScrollBarPainter p1;
    VellumScrollBarPainter2 p2;
    // Index 0 is the first skin and index 1 the second. Shafts and corner must be identical in
    // both, so one set of expectations serves for the two.
    AbstractScrollBarPainter* painters[2] = { &p1, &p2 };
    for (int k = 0; k < 2; ++k) {
        for (int disabled = 0; disabled < 2; ++disabled) {
            const COLORREF line = disabled ? DISABLED_LINE : LINE;
            const COLORREF face = disabled ? DISABLED_FACE : FACE;
            Canvas v(17, 60);
            painters[k]->DrawVerticalShaft(v.dc(), CRect(0, 0, 17, 60), disabled != 0);
            Image iv = v.Grab();
            // Right and bottom edges are exclusive: column 0 is the line, columns 1 to 16 are the
            // face. The message prints both indices side by side, so "10" is the second painter,
            // enabled.
            EXPECT_TRUE(iv.IsUniform(CRect(0, 0, 1, 60), line)) << k << disabled;
            EXPECT_TRUE(iv.IsUniform(CRect(1, 0, 17, 60), face)) << "a 16-pixel face right of the line";

            Canvas h(60, 17);
            painters[k]->DrawHorizontalShaft(h.dc(), CRect(0, 0, 60, 17), disabled != 0);
            Image ih = h.Grab();
            EXPECT_TRUE(ih.IsUniform(CRect(0, 0, 60, 1), line));
            EXPECT_TRUE(ih.IsUniform(CRect(0, 1, 60, 17), face));

            Canvas c(17, 17);
            painters[k]->DrawScrollBarCorner(c.dc(), CRect(0, 0, 17, 17), disabled != 0);
            Image ic = c.Grab();
            // The line runs down the left column and along the top row, which share the pixel (0,
            // 0); the remaining 16 x 16 pixels are the corner's own colour.
            EXPECT_TRUE(ic.IsUniform(CRect(0, 0, 1, 17), line));
            EXPECT_TRUE(ic.IsUniform(CRect(0, 0, 17, 1), line));
            EXPECT_TRUE(ic.IsUniform(CRect(1, 1, 17, 17), CORNER));
        }
    }
}

// Arrow buttons of 17 x 17: the framed sides, the open sides (white in the
// first skin, the face in the second), the face of each look and the
// priority disabled > pressed > hot.
TEST(ScrollBarPainter, ArrowButtonsPerLook)
{
    struct Look { Flags flags; COLORREF face; } looks[] = {
        { { false, false, false }, FACE },
        { { false, false, true }, HOT_FACE },
        { { false, true, false }, LINE },
        { { false, true, true }, LINE },            // pressed wins over hot
        { { true, true, true }, DISABLED_FACE },    // disabled wins over both
        { { true, false, false }, DISABLED_FACE },
    };
    enum { LEFT, RIGHT, UP, DOWN };
    // A point on a framed side (its outer line), one on an open side, one
    // on the face clear of the glyph.
    struct Button { int which; CPoint framed, open, face; } buttons[] = {
        { LEFT, CPoint(8, 0), CPoint(0, 8), CPoint(12, 3) },
        { RIGHT, CPoint(8, 0), CPoint(16, 8), CPoint(12, 3) },
        { UP, CPoint(0, 8), CPoint(16, 8), CPoint(3, 13) },
        { DOWN, CPoint(0, 8), CPoint(16, 8), CPoint(3, 14) },
    };
    VellumScrollBarPainter p1;
    VellumScrollBarPainter2 p2;
    AbstractScrollBarPainter* painters[2] = { &p1, &p2 };
    for (int k = 0; k < 2; ++k) {
        for (size_t b = 0; b < sizeof(buttons) / sizeof(buttons[0]); ++b) {
            for (size_t l = 0; l < sizeof(looks) / sizeof(looks[0]); ++l) {
                const Flags& f = looks[l].flags;
                // Magenta is in none of the looks, so a pixel that still has it afterwards was not
                // painted.
                Canvas canvas(17, 17, RGB(255, 0, 255));
                const CRect rc(0, 0, 17, 17);
                switch (buttons[b].which) {
                case LEFT: painters[k]->DrawLeftButton(canvas.dc(), rc, f.disabled, f.pressed, f.hot); break;
                case RIGHT: painters[k]->DrawRightButton(canvas.dc(), rc, f.disabled, f.pressed, f.hot); break;
                case UP: painters[k]->DrawUpButton(canvas.dc(), rc, f.disabled, f.pressed, f.hot); break;
                default: painters[k]->DrawDownButton(canvas.dc(), rc, f.disabled, f.pressed, f.hot); break;
                }
                Image img = canvas.Grab();
                // The painter is counted from 1, button and look from 0: "painter 2 button 3 look
                // 1" is the second skin's down button, hot.
                const std::string where = "painter " + std::to_string(k + 1) + " button " + std::to_string(b) +
                                          " look " + std::to_string(l);
                EXPECT_EQ(0, img.Count(rc, RGB(255, 0, 255))) << where << ": every pixel drawn";
                EXPECT_EQ(looks[l].face, img.At(buttons[b].face.x, buttons[b].face.y)) << where;
                // A disabled button is checked for its frame and face only; the open side and the
                // black glyph are expected of the enabled looks.
                if (f.disabled) {
                    EXPECT_EQ(DISABLED_LINE, img.At(buttons[b].framed.x, buttons[b].framed.y)) << where;
                    continue;
                }
                EXPECT_EQ(LINE, img.At(buttons[b].framed.x, buttons[b].framed.y)) << where;
                EXPECT_EQ(k == 0 ? WHITE : looks[l].face, img.At(buttons[b].open.x, buttons[b].open.y)) << where;
                // The glyph: black in the middle of the button.
                EXPECT_GT(img.Count(CRect(4, 4, 13, 13), BLACK), 10) << where;
            }
        }
    }
}

// The second skin places the glyphs one pixel further out.
TEST(ScrollBarPainter, GlyphPlacesDifferBetweenTheSkins)
{
    VellumScrollBarPainter p1;
    VellumScrollBarPainter2 p2;
    const CRect rc(0, 0, 17, 17);
    Canvas a(17, 17), b(17, 17);
    p1.DrawDownButton(a.dc(), rc, false, false, false);
    p2.DrawDownButton(b.dc(), rc, false, false, false);
    // Leaves out two pixels at the left, top and bottom, so the search covers columns 2 to 16 and
    // rows 2 to 14.
    const CRect inner(2, 2, 17, 15);
    CRect g1 = a.Grab().BoundsOf(BLACK, inner), g2 = b.Grab().BoundsOf(BLACK, inner);
    // Without a black glyph in the first picture the comparisons below would say nothing, so the
    // test stops here.
    ASSERT_FALSE(g1.IsRectEmpty());
    // For the down button, further out means lower: a glyph starting at row 7 in the first skin
    // has to start at row 8 in the second, in the same column.
    EXPECT_EQ(g1.top + 1, g2.top);
    EXPECT_EQ(g1.left, g2.left);
}

// Thumbs: the frame, the centre of each look, and the second skin's extra
// pixel across the bar.
TEST(ScrollBarPainter, ThumbsPerLook)
{
    // The last two looks set two flags at once to pin the priority: pressed with hot gives the
    // pressed black, disabled with pressed gives the disabled colour.
    struct Look { Flags flags; COLORREF centre; } looks[] = {
        { { false, false, false }, LINE },
        { { false, false, true }, HOT_THUMB },
        { { false, true, true }, BLACK },
        { { true, true, false }, DISABLED_LINE },
    };
    VellumScrollBarPainter p1;
    VellumScrollBarPainter2 p2;
    for (size_t l = 0; l < sizeof(looks) / sizeof(looks[0]); ++l) {
        const Flags& f = looks[l].flags;
        Canvas v1(17, 60, RGB(255, 0, 255)), v2(17, 60, RGB(255, 0, 255));
        // The thumb is 16 pixels wide on a canvas of 17, covering columns 0 to 15 and rows 20 to
        // 39. Column 16 therefore tells the skins apart: still magenta after the first, painted by
        // the second.
        p1.DrawVerticalThumb(v1.dc(), CRect(0, 20, 16, 40), f.disabled, f.pressed, f.hot);
        p2.DrawVerticalThumb(v2.dc(), CRect(0, 20, 16, 40), f.disabled, f.pressed, f.hot);
        Image i1 = v1.Grab(), i2 = v2.Grab();
        EXPECT_EQ(looks[l].centre, i1.At(8, 30)) << l;
        EXPECT_EQ(looks[l].centre, i2.At(8, 30)) << l;
        EXPECT_EQ(f.disabled ? DISABLED_LINE : LINE, i1.At(0, 30)) << "the column that continues the shaft's line";
        EXPECT_EQ(RGB(255, 0, 255), i1.At(16, 30)) << "the first skin stays inside";
        EXPECT_NE(RGB(255, 0, 255), i2.At(16, 30)) << "the second skin one column more";
        // Rows 19 and 40 are the first ones beyond either end of the thumb, the bottom edge being
        // exclusive.
        EXPECT_EQ(RGB(255, 0, 255), i1.At(8, 19));
        EXPECT_EQ(RGB(255, 0, 255), i1.At(8, 40));

        Canvas h1(60, 17, RGB(255, 0, 255)), h2(60, 17, RGB(255, 0, 255));
        // The same layout with the axes swapped: columns 20 to 39 and rows 0 to 15, with row 16 as
        // the one that differs.
        p1.DrawHorizontalThumb(h1.dc(), CRect(20, 0, 40, 16), f.disabled, f.pressed, f.hot);
        p2.DrawHorizontalThumb(h2.dc(), CRect(20, 0, 40, 16), f.disabled, f.pressed, f.hot);
        Image j1 = h1.Grab(), j2 = h2.Grab();
        EXPECT_EQ(looks[l].centre, j1.At(30, 8)) << l;
        EXPECT_EQ(f.disabled ? DISABLED_LINE : LINE, j1.At(30, 0)) << "the row that continues the shaft's line";
        EXPECT_EQ(RGB(255, 0, 255), j1.At(30, 16));
        EXPECT_NE(RGB(255, 0, 255), j2.At(30, 16));
    }
}

// Every operation with every state, over normal, empty and tiny
// rectangles: no crash, no GDI object left.
TEST(ScrollBarPainter, SweepLeavesNoObjects)
{
    VellumScrollBarPainter p1;
    VellumScrollBarPainter2 p2;
    AbstractScrollBarPainter* painters[2] = { &p1, &p2 };
    // The last rectangle is inverted: its right and bottom lie before its left and top, so width
    // and height are both -3.
    const CRect rects[] = { CRect(0, 0, 17, 17), CRect(0, 0, 0, 0), CRect(0, 0, 3, 2), CRect(5, 5, 2, 2) };
    Canvas canvas(40, 40);
    auto sweep = [&] {
        for (int k = 0; k < 2; ++k)
            for (size_t r = 0; r < sizeof(rects) / sizeof(rects[0]); ++r)
                for (int s = 0; s < 8; ++s) {
                    // The bits of s run through all eight combinations; s = 5, for example, is
                    // disabled and hot without pressed.
                    const bool d = (s & 1) != 0, p = (s & 2) != 0, h = (s & 4) != 0;
                    CDC& dc = canvas.dc();
                    painters[k]->DrawLeftButton(dc, rects[r], d, p, h);
                    painters[k]->DrawRightButton(dc, rects[r], d, p, h);
                    painters[k]->DrawUpButton(dc, rects[r], d, p, h);
                    painters[k]->DrawDownButton(dc, rects[r], d, p, h);
                    painters[k]->DrawVerticalShaft(dc, rects[r], d);
                    painters[k]->DrawHorizontalShaft(dc, rects[r], d);
                    painters[k]->DrawVerticalThumb(dc, rects[r], d, p, h);
                    painters[k]->DrawHorizontalThumb(dc, rects[r], d, p, h);
                    painters[k]->DrawScrollBarCorner(dc, rects[r], d);
                }
    };
    // One sweep runs before the probe exists, so that an object created on first use and then kept
    // does not count as growth.
    sweep();
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 5; ++i)
        sweep();
    // Each sweep makes 2 x 4 x 8 x 9 = 576 calls, so even one object lost in a single state would
    // add up to five here.
    EXPECT_LE(probe.Growth(), 0);
}
