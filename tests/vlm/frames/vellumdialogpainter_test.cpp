// The skin's dialog painters drawn into off-screen pictures: caption-button
// looks against the skin's bitmaps, frame, caption bar and title, the menu
// bar and its drop-down items, the client backgrounds, and a sweep of every
// drawing operation for GDI leaks.
#include <gtest/gtest.h>

#include <Vlm.h>
#include "frames/VellumDialogPainter.h"
#include "frames/VellumDialogPainter2.h"

#include "VlmTest.h"

using vlmtest::Image;

namespace {

const COLORREF CLIENT_GREY = RGB(215, 221, 224);
const COLORREF INACTIVE_GREY = RGB(116, 122, 128);
const COLORREF OUTLINE = RGB(170, 177, 187);
const COLORREF HIGHLIGHT = RGB(60, 78, 98);
const COLORREF PRESSED_BLUE = RGB(142, 223, 255);
const COLORREF DISABLED_TEXT = RGB(172, 177, 179);
const COLORREF BAND_LINE = RGB(129, 157, 160);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);
// Prefilled into every picture: shows what a drawing left untouched.
const COLORREF UNTOUCHED = RGB(255, 0, 255);

CRect R(int l, int t, int r, int b) { return CRect(l, t, r, b); }

// A picture of w x h pixels compatible with the screen, prefilled, with the
// default GUI font selected.
struct Canvas {
    CClientDC screen;
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOldBitmap;
    CFont* pOldFont;
    Canvas(int w, int h, COLORREF fill = UNTOUCHED) : screen(NULL)
    {
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, w, h);
        pOldBitmap = dc.SelectObject(&bitmap);
        pOldFont = dc.SelectObject(CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT)));
        dc.FillSolidRect(0, 0, w, h, fill);
    }
    ~Canvas()
    {
        dc.SelectObject(pOldFont);
        dc.SelectObject(pOldBitmap);
    }
    // The bitmap is taken out of the DC while it is read (a bitmap can be
    // selected into one DC only).
    Image Grab()
    {
        ::GdiFlush();
        dc.SelectObject(pOldBitmap);
        Image img = vlmtest::GrabBitmap((HBITMAP)bitmap.GetSafeHandle());
        dc.SelectObject(&bitmap);
        return img;
    }
};

// True when the picture shows the skin bitmap at its own size with its
// top-left corner at (x, y).
bool ShowsBitmapAt(const Image& img, UINT id, int x, int y)
{
    CBitmap* pBitmap = GetSkinBitmap(id);
    if (pBitmap == NULL || pBitmap->GetSafeHandle() == NULL)
        return false;
    Image bm = vlmtest::GrabBitmap((HBITMAP)pBitmap->GetSafeHandle());
    if (bm.IsEmpty())
        return false;
    for (int j = 0; j < bm.Height(); ++j)
        for (int i = 0; i < bm.Width(); ++i)
            if (img.At(x + i, y + j) != bm.At(i, j))
                return false;
    return true;
}

CSize BitmapSize(UINT id)
{
    BITMAP info = {};
    GetSkinBitmap(id)->GetBitmap(&info);
    return CSize(info.bmWidth, info.bmHeight);
}

enum Button { CLOSE, HELP, MAX, MIN, RESTORE };

void DrawButton(VellumDialogPainter& painter, Button button, CDC& dc, const RECT& rc, bool pressed, bool hot,
                bool active)
{
    switch (button) {
    case CLOSE: painter.DrawCloseButton(dc, rc, pressed, hot, active); break;
    case HELP: painter.DrawHelpButton(dc, rc, pressed, hot, active); break;
    case MAX: painter.DrawMaxButton(dc, rc, pressed, hot, active); break;
    case MIN: painter.DrawMinButton(dc, rc, pressed, hot, active); break;
    case RESTORE: painter.DrawRestoreButton(dc, rc, pressed, hot, active); break;
    }
}

}  // namespace

// Every caption button in every combination of its flags: the first true
// flag of pressed, hot, active picks the fill and the bitmap, which is
// centred unscaled in the cell.
TEST(DialogPainterCaptionButtons, LookPerFlags)
{
    struct Ids { Button button; UINT pressed, hot, active, inactive; } buttons[] = {
        { CLOSE, 13268, 13269, 13270, 13284 },
        { MAX, 13272, 13273, 13274, 13286 },
        { MIN, 13276, 13277, 13278, 13288 },
        { RESTORE, 13280, 13281, 13282, 13289 },
        { HELP, 13629, 13630, 13631, 13633 },
    };
    enum Look { PRESSED, HOT, ACTIVE, INACTIVE };
    struct Flags { bool pressed, hot, active; Look look; } flags[] = {
        { true, true, true, PRESSED },
        { true, false, false, PRESSED },    // pressed wins over inactive
        { false, true, false, HOT },        // hot wins over inactive
        { false, true, true, HOT },
        { false, false, true, ACTIVE },
        { false, false, false, INACTIVE },
    };
    const COLORREF fills[] = { PRESSED_BLUE, HIGHLIGHT, BLACK, INACTIVE_GREY };
    VellumDialogPainter painter;
    for (const Ids& b : buttons) {
        for (const Flags& f : flags) {
            SCOPED_TRACE(testing::Message() << "button " << b.button << " pressed " << f.pressed << " hot "
                                            << f.hot << " active " << f.active);
            UINT ids[] = { b.pressed, b.hot, b.active, b.inactive };
            UINT id = ids[f.look];
            // A cell larger than every bitmap, off the origin.
            CRect cell(3, 2, 3 + 31, 2 + 29);
            Canvas canvas(40, 36);
            DrawButton(painter, b.button, canvas.dc, cell, f.pressed, f.hot, f.active);
            Image img = canvas.Grab();
            CSize size = BitmapSize(id);
            ASSERT_GT(size.cx, 0);
            int x = (cell.left + cell.right - size.cx) / 2, y = (cell.top + cell.bottom - size.cy) / 2;
            EXPECT_TRUE(ShowsBitmapAt(img, id, x, y));
            // The rest of the cell is the fill, nothing outside it is touched.
            EXPECT_TRUE(img.IsUniform(R(cell.left, cell.top, cell.right, y), fills[f.look]));
            EXPECT_TRUE(img.IsUniform(R(cell.left, y, x, cell.bottom), fills[f.look]));
            EXPECT_TRUE(img.IsUniform(R(x + size.cx, y, cell.right, cell.bottom), fills[f.look]));
            EXPECT_EQ(img.Count(R(0, 0, 40, 36), UNTOUCHED), 40 * 36 - cell.Width() * cell.Height());
        }
    }
}

// A caption button that cannot be used: the disabled bitmap of its kind on
// the bar's colour, whatever the bar; the disabled bitmaps lie on that
// colour and show a dim glyph.
TEST(DialogPainterCaptionButtons, DisabledLookOnTheBar)
{
    struct Case { UINT button, active, inactive; } cases[] = {
        { DFCS_CAPTIONCLOSE, 13267, 13283 },   { DFCS_CAPTIONMAX, 13271, 13285 },
        { DFCS_CAPTIONMIN, 13275, 13287 },     { DFCS_CAPTIONRESTORE, 13279, 13290 },
        { DFCS_CAPTIONHELP, 13628, 13632 },
    };
    VellumDialogPainter painter;
    for (const Case& c : cases) {
        for (bool active : { true, false }) {
            SCOPED_TRACE(testing::Message() << "button " << c.button << " active " << active);
            const UINT id = active ? c.active : c.inactive;
            const COLORREF fill = active ? BLACK : INACTIVE_GREY;
            CRect cell(3, 2, 3 + 31, 2 + 29);
            Canvas canvas(40, 36);
            painter.DrawDisabledButton(canvas.dc, cell, c.button, active);
            Image img = canvas.Grab();
            CSize size = BitmapSize(id);
            ASSERT_GT(size.cx, 0);
            int x = (cell.left + cell.right - size.cx) / 2, y = (cell.top + cell.bottom - size.cy) / 2;
            EXPECT_TRUE(ShowsBitmapAt(img, id, x, y));
            EXPECT_TRUE(img.IsUniform(R(cell.left, cell.top, cell.right, y), fill));
            EXPECT_EQ(img.Count(R(0, 0, 40, 36), UNTOUCHED), 40 * 36 - cell.Width() * cell.Height());
            Image bm = vlmtest::GrabBitmap((HBITMAP)GetSkinBitmap(id)->GetSafeHandle());
            EXPECT_EQ(fill, bm.At(0, 0));
            EXPECT_EQ(0, bm.Count(R(0, 0, bm.Width(), bm.Height()), WHITE)) << "no bright glyph";
        }
    }
}

// The bitmap of each look has the background of the fill behind it, so the
// cell reads as one colour: glyph sizes as drawn by the skin.
TEST(DialogPainterCaptionButtons, BitmapsMatchTheirFill)
{
    struct { UINT id; COLORREF background; CSize size; } cases[] = {
        { 13268, PRESSED_BLUE, CSize(13, 11) }, { 13269, HIGHLIGHT, CSize(13, 11) },
        { 13270, BLACK, CSize(13, 11) },        { 13284, INACTIVE_GREY, CSize(13, 11) },
        { 13281, HIGHLIGHT, CSize(13, 11) },    { 13289, INACTIVE_GREY, CSize(13, 11) },
        { 13629, PRESSED_BLUE, CSize(26, 26) }, { 13633, INACTIVE_GREY, CSize(26, 26) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Image bm = vlmtest::GrabBitmap((HBITMAP)GetSkinBitmap(c.id)->GetSafeHandle());
        EXPECT_EQ(CSize(bm.Width(), bm.Height()), c.size);
        EXPECT_EQ(bm.At(0, 0), c.background);
        EXPECT_EQ(bm.At(bm.Width() - 1, bm.Height() - 1), c.background);
        EXPECT_LT(bm.Count(R(0, 0, bm.Width(), bm.Height()), c.background), bm.Width() * bm.Height());
    }
}

// Frame: one-pixel outline around the whole window, filled black (active) or
// grey (inactive); the caption bar is a plain fill.
TEST(DialogPainterFrame, NonClientAndTitleBar)
{
    for (bool active : { true, false }) {
        SCOPED_TRACE(active);
        const COLORREF bar = active ? BLACK : INACTIVE_GREY;
        VellumDialogPainter painter;
        Canvas canvas(60, 40);
        painter.DrawNonClient(canvas.dc, R(0, 0, 60, 40), active);
        Image img = canvas.Grab();
        EXPECT_TRUE(img.IsUniform(R(0, 0, 60, 1), OUTLINE));
        EXPECT_TRUE(img.IsUniform(R(0, 39, 60, 40), OUTLINE));
        EXPECT_TRUE(img.IsUniform(R(0, 0, 1, 40), OUTLINE));
        EXPECT_TRUE(img.IsUniform(R(59, 0, 60, 40), OUTLINE));
        EXPECT_TRUE(img.IsUniform(R(1, 1, 59, 39), bar));

        Canvas caption(60, 40);
        painter.DrawTitleBar(caption.dc, R(4, 4, 56, 22), active);
        Image cap = caption.Grab();
        EXPECT_TRUE(cap.IsUniform(R(4, 4, 56, 22), bar));
        EXPECT_EQ(cap.Count(R(0, 0, 60, 40), UNTOUCHED), 60 * 40 - 52 * 18);
    }
}

// The frame and the one-pixel lines are made of fills (no pen or brush per
// paint) with the pixels of GDI's own Rectangle and LineTo, on ordinary,
// thin, inverted and empty rectangles.
TEST(DialogPainterFrame, SamePixelsAsPenAndBrush)
{
    const CRect rects[] = { R(0, 0, 60, 40), R(5, 5, 7, 30), R(5, 5, 30, 7), R(5, 5, 6, 30), R(5, 5, 30, 6),
                            R(5, 5, 6, 6), R(50, 30, 10, 10), R(10, 10, 10, 10), R(40, 8, 12, 20) };
    VellumDialogPainter painter;
    for (const CRect& rc : rects) {
        for (bool active : { true, false }) {
            SCOPED_TRACE(testing::Message() << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom
                                            << (active ? " active" : " inactive"));
            Canvas skinned(60, 40), reference(60, 40);
            painter.DrawNonClient(skinned.dc, rc, active);
            CPen pen(PS_SOLID, 1, OUTLINE);
            CBrush brush(active ? BLACK : INACTIVE_GREY);
            CPen* oldPen = reference.dc.SelectObject(&pen);
            CBrush* oldBrush = reference.dc.SelectObject(&brush);
            reference.dc.Rectangle(&rc);
            reference.dc.SelectObject(oldBrush);
            reference.dc.SelectObject(oldPen);
            EXPECT_EQ(reference.Grab().Pixels(), skinned.Grab().Pixels());

            // The strip's line two pixels above it, and the separator's
            // middle row.
            Canvas strip(60, 40), separator(60, 40), lines(60, 40);
            painter.DrawTopMenuBarBkgnd(strip.dc, rc, active);
            painter.DrawMenuBarSeparator(separator.dc, rc);
            Image s = strip.Grab(), m = separator.Grab();
            lines.dc.FillSolidRect(&rc, active ? BLACK : INACTIVE_GREY);
            CPen outline(PS_SOLID, 1, OUTLINE);
            oldPen = lines.dc.SelectObject(&outline);
            lines.dc.MoveTo(rc.left, rc.top - 2);
            lines.dc.LineTo(rc.right, rc.top - 2);
            lines.dc.SelectObject(oldPen);
            EXPECT_EQ(lines.Grab().Pixels(), s.Pixels());
            lines.dc.FillSolidRect(0, 0, 60, 40, UNTOUCHED);
            lines.dc.FillSolidRect(&rc, WHITE);
            CPen grey(PS_SOLID, 1, DISABLED_TEXT);
            oldPen = lines.dc.SelectObject(&grey);
            lines.dc.MoveTo(rc.left, rc.top + rc.Height() / 2);
            lines.dc.LineTo(rc.right, rc.top + rc.Height() / 2);
            lines.dc.SelectObject(oldPen);
            EXPECT_EQ(lines.Grab().Pixels(), m.Pixels());
        }
    }
}

// Title: white on the black bar when active, black on grey when inactive,
// left-aligned and vertically centred; the DC's colour and mode come back.
TEST(DialogPainterTitle, ColourPlacementAndRestore)
{
    for (bool active : { true, false }) {
        SCOPED_TRACE(active);
        const COLORREF bar = active ? BLACK : INACTIVE_GREY, text = active ? WHITE : BLACK;
        VellumDialogPainter painter;
        Canvas canvas(200, 30);
        CRect title(10, 4, 190, 26);
        painter.DrawTitleBar(canvas.dc, title, active);
        canvas.dc.SetTextColor(RGB(1, 2, 3));
        canvas.dc.SetBkMode(OPAQUE);
        painter.DrawTitleText(canvas.dc, title, L"Title", active);
        EXPECT_EQ(canvas.dc.GetTextColor(), RGB(1, 2, 3));
        EXPECT_EQ(canvas.dc.GetBkMode(), OPAQUE);
        Image img = canvas.Grab();
        CRect ink = img.BoundsNot(bar, title);
        ASSERT_FALSE(ink.IsRectEmpty());
        EXPECT_GT(img.Count(ink, text), 0);
        EXPECT_LE(ink.left, title.left + 2);                                // left-aligned
        EXPECT_NEAR(ink.top + ink.bottom, title.top + title.bottom, 4);     // centred (doubled)
        EXPECT_TRUE(img.IsUniform(R(ink.right, title.top, title.right, title.bottom), bar));
    }
}

// An ampersand is drawn, not taken as a mnemonic prefix; a title too long
// for its rectangle is cut with an ellipsis inside the rectangle.
TEST(DialogPainterTitle, AmpersandAndEllipsis)
{
    VellumDialogPainter painter;
    CFont* pFont = CFont::FromHandle((HFONT)::GetStockObject(DEFAULT_GUI_FONT));
    {
        Canvas canvas(200, 30, BLACK);
        painter.DrawTitleText(canvas.dc, R(0, 0, 200, 30), L"W&W", true);
        CSize literal = canvas.dc.GetTextExtent(CString(L"W&W"));
        CSize prefixed = canvas.dc.GetTextExtent(CString(L"WW"));
        Image img = canvas.Grab();
        CRect ink = img.BoundsNot(BLACK, R(0, 0, 200, 30));
        EXPECT_GT(ink.Width(), prefixed.cx + 2);
        EXPECT_LE(ink.Width(), literal.cx + 1);
    }
    {
        const CString longTitle = L"A title much too long for the little caption it is given";
        CRect title(0, 0, 90, 30);
        Canvas cut(200, 30, BLACK), clipped(200, 30, BLACK);
        painter.DrawTitleText(cut.dc, title, longTitle, true);
        // The same text only clipped: ends in letters, not dots.
        clipped.dc.SelectObject(pFont);
        clipped.dc.SetTextColor(WHITE);
        clipped.dc.SetBkMode(TRANSPARENT);
        CRect rc(title);
        clipped.dc.DrawText(longTitle, &rc, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        Image a = cut.Grab(), b = clipped.Grab();
        CRect ink = a.BoundsNot(BLACK, R(0, 0, 200, 30));
        EXPECT_LE(ink.right, title.right);
        // The text ends in dots: the last columns of ink are at most 3 rows
        // high, where the clipped text shows letters.
        CRect tail(ink.right - 6, 0, ink.right, 30);
        EXPECT_LE(CRect(a.BoundsNot(BLACK, tail)).Height(), 3);
        EXPECT_GT(CRect(b.BoundsNot(BLACK, R(title.right - 6, 0, title.right, 30))).Height(), 3);
    }
}

// The menu-bar strip, and the line 2 pixels above it drawn over the caption.
TEST(DialogPainterMenuBar, StripAndLine)
{
    for (bool active : { true, false }) {
        SCOPED_TRACE(active);
        VellumDialogPainter painter;
        Canvas canvas(80, 40);
        painter.DrawTitleBar(canvas.dc, R(0, 0, 80, 20), active);
        painter.DrawTopMenuBarBkgnd(canvas.dc, R(3, 21, 77, 38), active);
        Image img = canvas.Grab();
        const COLORREF bar = active ? BLACK : INACTIVE_GREY;
        EXPECT_TRUE(img.IsUniform(R(3, 21, 77, 38), bar));
        EXPECT_TRUE(img.IsUniform(R(3, 19, 77, 20), OUTLINE));
        EXPECT_TRUE(img.IsUniform(R(0, 18, 80, 19), bar));
        EXPECT_EQ(img.At(77, 19), bar);  // the line ends before the right edge
        EXPECT_EQ(img.At(2, 19), bar);
    }
}

// Menu-bar items in their states: fill, fill rectangle and text colour.
TEST(DialogPainterMenuBar, TopLevelItemStates)
{
    struct Case {
        UINT state; bool active;
        COLORREF fill; CRect fillRect;   // in item coordinates of a 40 x 20 item
        COLORREF text;
    } cases[] = {
        { 0, true, BLACK, R(0, 0, 40, 20), WHITE },
        { 0, false, INACTIVE_GREY, R(0, 0, 40, 20), BLACK },
        { MF_GRAYED, true, BLACK, R(0, 0, 40, 20), DISABLED_TEXT },
        { MF_GRAYED, false, INACTIVE_GREY, R(0, 0, 40, 20), BLACK },  // grey only counts when active
        { MF_MOUSESELECT, false, HIGHLIGHT, R(0, 0, 40, 20), DISABLED_TEXT },
        { MF_MOUSESELECT | MF_GRAYED, false, HIGHLIGHT, R(0, 0, 40, 20), DISABLED_TEXT },
        { MF_HILITE, true, HIGHLIGHT, R(1, 1, 39, 19), WHITE },
        { MF_HILITE, false, HIGHLIGHT, R(1, 1, 39, 19), BLACK },
        { MF_HILITE | MF_POPUP, true, HIGHLIGHT, R(2, 1, 39, 19), WHITE },  // open: pushed in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " active " << c.active);
        VellumDialogPainter painter;
        const int ox = 5, oy = 3;
        Canvas canvas(50, 26);
        canvas.dc.SetBkMode(OPAQUE);
        painter.DrawTopMenuBarText(canvas.dc, R(ox, oy, ox + 40, oy + 20), L"Vw", c.state, c.active);
        EXPECT_EQ(canvas.dc.GetBkMode(), OPAQUE);
        Image img = canvas.Grab();
        CRect fill(c.fillRect);
        fill.OffsetRect(ox, oy);
        EXPECT_EQ(img.Count(R(0, 0, 50, 26), UNTOUCHED), 50 * 26 - fill.Width() * fill.Height());
        CRect ink = img.BoundsNot(c.fill, fill);
        ASSERT_FALSE(ink.IsRectEmpty());
        EXPECT_GT(img.Count(ink, c.text), 0);
        EXPECT_NEAR(ink.left - fill.left, fill.right - ink.right, 3);  // centred
        EXPECT_EQ(img.At(fill.left, fill.top), c.fill);
        EXPECT_EQ(img.At(fill.right - 1, fill.bottom - 1), c.fill);
    }
}

// Drop-down items: background only for exactly ODS_SELECTED, text after the
// icon column in its colour, check marks and bullets at the left edge.
TEST(DialogPainterDropDown, BackgroundTextAndMarks)
{
    VellumDialogPainter painter;
    const int icon = ::GetSystemMetrics(SM_CXSMICON);
    {
        Canvas canvas(60, 40);
        painter.DrawMenuBarBkgnd(canvas.dc, R(0, 0, 60, 20), ODS_SELECTED);
        painter.DrawMenuBarBkgnd(canvas.dc, R(0, 20, 60, 40), ODS_SELECTED | ODS_FOCUS);
        Image img = canvas.Grab();
        EXPECT_TRUE(img.IsUniform(R(0, 0, 60, 20), HIGHLIGHT));
        EXPECT_TRUE(img.IsUniform(R(0, 20, 60, 40), WHITE));
    }
    struct Case {
        UINT state; UINT type;
        COLORREF fill, text;
        COLORREF mark;   // CLR_NONE: no mark in the icon column
    } cases[] = {
        { 0, MFT_STRING, WHITE, BLACK, CLR_NONE },
        { ODS_SELECTED | ODS_FOCUS, MFT_STRING, HIGHLIGHT, WHITE, CLR_NONE },
        { ODS_GRAYED, MFT_STRING, WHITE, DISABLED_TEXT, CLR_NONE },
        { ODS_GRAYED | ODS_SELECTED, MFT_STRING, HIGHLIGHT, DISABLED_TEXT, CLR_NONE },
        { ODS_CHECKED, MFT_STRING, WHITE, BLACK, BLACK },
        { ODS_CHECKED | ODS_SELECTED, MFT_STRING, HIGHLIGHT, WHITE, WHITE },
        { ODS_CHECKED, MFT_RADIOCHECK, WHITE, BLACK, BLACK },
        { ODS_CHECKED | ODS_SELECTED, MFT_RADIOCHECK, HIGHLIGHT, WHITE, WHITE },
    };
    Image checkMark, bullet;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " type " << c.type);
        Canvas canvas(100, 22);
        painter.DrawMenuBarText(canvas.dc, R(0, 2, 100, 22), L"Item", c.state, c.type);
        Image img = canvas.Grab();
        EXPECT_TRUE(img.IsUniform(R(0, 0, 100, 2), UNTOUCHED));
        CRect text = img.BoundsNot(c.fill, R(icon, 2, 100, 22));
        ASSERT_FALSE(text.IsRectEmpty());
        EXPECT_GT(img.Count(text, c.text), 0);
        EXPECT_LE(text.left, icon + 4);
        CRect column(0, 2, icon, 22);
        if (c.mark == CLR_NONE) {
            EXPECT_TRUE(img.IsUniform(column, c.fill));
        } else {
            // Only the fill and the mark's colour in the column.
            int fill = img.Count(column, c.fill), mark = img.Count(column, c.mark);
            EXPECT_GT(mark, 4);
            EXPECT_EQ(fill + mark, column.Width() * column.Height());
            if (c.state == ODS_CHECKED)
                (c.type == MFT_RADIOCHECK ? bullet : checkMark) = img;
        }
    }
    // A bullet is not a check mark.
    ASSERT_FALSE(checkMark.IsEmpty());
    ASSERT_FALSE(bullet.IsEmpty());
    EXPECT_NE(checkMark.Pixels(), bullet.Pixels());
}

// Menu item text has tab stops every 10 average characters (the text
// parameters' tab length): the shortcut of "Open\tCtrl+O" starts there, on
// a menu-bar item as in a drop-down.
TEST(DialogPainterDropDown, TabStopsOfTenAverageCharacters)
{
    VellumDialogPainter painter;
    const int icon = ::GetSystemMetrics(SM_CXSMICON);
    Canvas probe(1, 1);
    TEXTMETRICW tm = {};
    probe.dc.GetTextMetrics(&tm);
    const int stop = 10 * tm.tmAveCharWidth;
    const int open = probe.dc.GetTextExtent(CString(L"Open")).cx;
    ASSERT_LT(open + 4, stop);
    Canvas canvas(300, 20);
    painter.DrawMenuBarText(canvas.dc, R(0, 0, 300, 20), L"Open\tCtrl+O", 0, MFT_STRING);
    Image img = canvas.Grab();
    // The ink after "Open" begins at the tab stop (2 pixels of margin).
    CRect shortcut = img.BoundsNot(WHITE, R(icon + 2 + open + 2, 0, 300, 20));
    ASSERT_FALSE(shortcut.IsRectEmpty());
    EXPECT_NEAR(icon + 2 + stop, shortcut.left, 1);
}

// A separator: white with a one-pixel line across the middle row.
TEST(DialogPainterDropDown, Separator)
{
    VellumDialogPainter painter;
    Canvas canvas(60, 12);
    painter.DrawMenuBarSeparator(canvas.dc, R(0, 2, 60, 9));   // middle row 2 + 7 / 2 = 5
    Image img = canvas.Grab();
    EXPECT_TRUE(img.IsUniform(R(0, 5, 60, 6), DISABLED_TEXT));
    EXPECT_TRUE(img.IsUniform(R(0, 2, 60, 5), WHITE));
    EXPECT_TRUE(img.IsUniform(R(0, 6, 60, 9), WHITE));
    EXPECT_TRUE(img.IsUniform(R(0, 0, 60, 2), UNTOUCHED));
}

// Client backgrounds: grey all over, or grey with a white band of 52 pixels
// under a line of the band colour.
TEST(DialogPainterClient, PlainAndBand)
{
    VellumDialogPainter plain;
    VellumDialogPainter2 band;
    Canvas a(120, 100), b(120, 100);
    plain.DrawClient(a.dc, R(0, 0, 120, 100));
    band.DrawClient(b.dc, R(0, 0, 120, 100));
    EXPECT_TRUE(a.Grab().IsUniform(R(0, 0, 120, 100), CLIENT_GREY));
    Image img = b.Grab();
    EXPECT_TRUE(img.IsUniform(R(0, 0, 120, 47), CLIENT_GREY));
    EXPECT_TRUE(img.IsUniform(R(0, 47, 120, 48), BAND_LINE));
    EXPECT_TRUE(img.IsUniform(R(0, 48, 120, 100), WHITE));

    // A client area lower than the band is all band.
    Canvas c(50, 30);
    band.DrawClient(c.dc, R(0, 0, 50, 30));
    EXPECT_TRUE(c.Grab().IsUniform(R(0, 0, 50, 30), WHITE));
}

// Every drawing operation in every state, many times, and on empty
// rectangles: nothing crashes, no GDI object is left behind.
TEST(DialogPainterSweep, NoLeaks)
{
    VellumDialogPainter2 painter;
    Canvas canvas(120, 60);
    const CRect rects[] = { R(0, 0, 120, 60), R(10, 10, 10, 10), R(30, 30, 20, 20) };
    auto sweep = [&]() {
        for (const CRect& rc : rects) {
            CDC& dc = canvas.dc;
            painter.DrawClient(dc, rc);
            for (int flags = 0; flags < 8; ++flags) {
                bool a = (flags & 1) != 0, b = (flags & 2) != 0, c = (flags & 4) != 0;
                for (int button = CLOSE; button <= RESTORE; ++button)
                    DrawButton(painter, (Button)button, dc, rc, a, b, c);
                painter.DrawNonClient(dc, rc, a);
                painter.DrawTitleBar(dc, rc, a);
                painter.DrawTitleText(dc, rc, L"T&itle", a);
                painter.DrawTopMenuBarBkgnd(dc, rc, a);
                const UINT states[] = { 0, MF_GRAYED, MF_MOUSESELECT, MF_HILITE, MF_HILITE | MF_POPUP };
                for (UINT s : states)
                    painter.DrawTopMenuBarText(dc, rc, L"&File", s, c);
                painter.DrawMenuBarBkgnd(dc, rc, flags);
                painter.DrawMenuBarText(dc, rc, L"Item\tCtrl+I", ODS_CHECKED | (a ? ODS_SELECTED : 0),
                                        b ? MFT_RADIOCHECK : MFT_STRING);
                painter.DrawMenuBarSeparator(dc, rc);
                painter.drawSymbol(dc, rc, DFCS_MENUCHECK, a);
                for (UINT button = DFCS_CAPTIONCLOSE; button <= DFCS_CAPTIONHELP; ++button)
                    painter.DrawDisabledButton(dc, rc, button, b);
            }
        }
    };
    sweep();  // loads the bitmaps
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 30; ++i)
        sweep();
    EXPECT_LE(probe.Growth(), 2);
}
