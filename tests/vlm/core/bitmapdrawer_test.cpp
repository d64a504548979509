// BitmapDrawer on real GDI pixels: the cells of the slicing primitives, the
// centring arithmetic, results when a blit fails, and no leaked objects.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "VlmTest.h"
#include "core/BitmapDrawer.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

using vlmtest::Canvas;

// A bitmap of one colour.
void MakeSolid(CBitmap& bitmap, int cx, int cy, COLORREF colour)
{
    CClientDC screen(NULL);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, cx, cy));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, cx, cy, colour);
    dc.SelectObject(old);
}

// Everything outside `inside` is still white.
void ExpectUntouchedOutside(const vlmtest::Image& image, const CRect& inside)
{
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (!inside.PtInRect(CPoint(x, y))) {
                ASSERT_EQ(kWhite, image.At(x, y)) << "at " << x << "," << y;
            }
        }
    }
}

// Nine distinct colours, in Draw9 order.
const COLORREF kNine[9] = {
    RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
    RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255),
    RGB(128, 0, 0), RGB(0, 128, 0), RGB(0, 0, 128),
};

struct NineCase {
    const char* name;
    SIZE sizes[9];      // of the pieces, in Draw9 order
    RECT rect;
    RECT cells[9];      // where each piece must end up
};

const NineCase kNineCases[] = {
    // 2x2 corners, 1x2 top and bottom, 2x1 sides, 1x1 centre.
    {"documented set",
     {{2, 2}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {2, 2}},
     {0, 0, 40, 20},
     {{0, 0, 2, 2}, {2, 0, 38, 2}, {38, 0, 40, 2},
      {0, 2, 2, 18}, {2, 2, 38, 18}, {38, 2, 40, 18},
      {0, 18, 2, 20}, {2, 18, 38, 20}, {38, 18, 40, 20}}},
    // Band heights come from the top-left and bottom-right pieces only; each
    // band takes its end widths from its own ends.
    {"mixed sizes, offset",
     {{3, 4}, {1, 1}, {5, 6}, {1, 1}, {1, 1}, {4, 1}, {2, 9}, {1, 1}, {6, 3}},
     {5, 3, 35, 23},
     {{5, 3, 8, 7}, {8, 3, 30, 7}, {30, 3, 35, 7},
      {5, 7, 6, 20}, {6, 7, 31, 20}, {31, 7, 35, 20},
      {5, 20, 7, 23}, {7, 20, 29, 23}, {29, 20, 35, 23}}},
};

TEST(BitmapDrawerTest, Draw9PlacesEveryPiece)
{
    for (const NineCase& c : kNineCases) {
        SCOPED_TRACE(c.name);
        CBitmap pieces[9];
        CBitmap* pointers[9];
        for (int i = 0; i < 9; ++i) {
            MakeSolid(pieces[i], c.sizes[i].cx, c.sizes[i].cy, kNine[i]);
            pointers[i] = &pieces[i];
        }
        for (int form = 0; form < 2; ++form) {
            SCOPED_TRACE(form == 0 ? "array form" : "reference form");
            Canvas canvas(50, 30);
            bool ok = form == 0
                ? BitmapDrawer::Draw9(canvas.dc(), c.rect, pointers)
                : BitmapDrawer::Draw9(canvas.dc(), c.rect, pieces[0], pieces[1], pieces[2], pieces[3],
                                      pieces[4], pieces[5], pieces[6], pieces[7], pieces[8]);
            EXPECT_TRUE(ok);
            vlmtest::Image image = canvas.Grab();
            for (int i = 0; i < 9; ++i)
                EXPECT_TRUE(image.IsUniform(c.cells[i], kNine[i])) << "piece " << i;
            ExpectUntouchedOutside(image, c.rect);
        }
    }
}

TEST(BitmapDrawerTest, Draw3VerticalStacksTheEnds)
{
    CBitmap top, middle, bottom;
    MakeSolid(top, 1, 3, kNine[0]);
    MakeSolid(middle, 2, 2, kNine[1]);
    MakeSolid(bottom, 4, 2, kNine[2]);
    Canvas canvas(20, 20);
    EXPECT_TRUE(BitmapDrawer::Draw3Vertical(canvas.dc(), CRect(2, 1, 12, 16), top, middle, bottom));
    vlmtest::Image image = canvas.Grab();
    EXPECT_TRUE(image.IsUniform(CRect(2, 1, 12, 4), kNine[0]));
    EXPECT_TRUE(image.IsUniform(CRect(2, 4, 12, 14), kNine[1]));
    EXPECT_TRUE(image.IsUniform(CRect(2, 14, 12, 16), kNine[2]));
    ExpectUntouchedOutside(image, CRect(2, 1, 12, 16));
}

// A rectangle narrower than both ends: nothing is clamped. The left cell
// (10, 0)-(14, 4) reaches past the rectangle; the middle cell (14, 0)-(12, 4)
// has width -2 and goes to the blit as it is, which draws the piece mirrored
// (GDI fills a mirrored destination from x + width + 1 to x: pixels 13 and
// 14); the right end (12, 0)-(13, 4), drawn last, covers x 12 of the left.
TEST(BitmapDrawerTest, Draw3HorizontalNarrowerThanItsEnds)
{
    CBitmap left, middle, right;
    MakeSolid(left, 4, 1, kNine[0]);
    MakeSolid(middle, 1, 1, kNine[1]);
    MakeSolid(right, 1, 1, kNine[2]);
    Canvas canvas(20, 4);
    CBitmap* const pieces[3] = {&left, &middle, &right};
    EXPECT_TRUE(BitmapDrawer::Draw3Horizontal(canvas.dc(), CRect(10, 0, 13, 4), pieces));
    vlmtest::Image image = canvas.Grab();
    EXPECT_TRUE(image.IsUniform(CRect(10, 0, 12, 4), kNine[0]));
    EXPECT_TRUE(image.IsUniform(CRect(12, 0, 13, 4), kNine[2]));
    EXPECT_TRUE(image.IsUniform(CRect(13, 0, 15, 4), kNine[1]));
    ExpectUntouchedOutside(image, CRect(10, 0, 15, 4));
}

struct CenterCase {
    const char* name;
    SIZE bitmap;
    RECT rect;      // logical
    RECT drawn;     // logical
};

const CenterCase kCenterCases[] = {
    {"fits both ways", {3, 3}, {0, 0, 10, 10}, {3, 3, 6, 6}},
    // (-10 + 0 - 3) / 2 truncates to -6, not -7.
    {"negative coordinates", {3, 3}, {-10, 0, 0, 10}, {-6, 3, -3, 6}},
    // Wider than the rectangle: shrunk to its width, centred vertically.
    {"larger on one axis", {13, 11}, {0, 0, 10, 20}, {0, 4, 10, 15}},
    // As wide as the rectangle: drawn over its full width.
    {"same width", {10, 2}, {0, 0, 10, 9}, {0, 3, 10, 5}},
};

TEST(BitmapDrawerTest, DrawCenterCentresWhereItFits)
{
    const COLORREF colour = RGB(10, 20, 30);
    for (const CenterCase& c : kCenterCases) {
        SCOPED_TRACE(c.name);
        CBitmap bitmap;
        MakeSolid(bitmap, c.bitmap.cx, c.bitmap.cy, colour);
        Canvas canvas(40, 30);
        // Logical (0, 0) at device (20, 5), so negative coordinates are seen.
        canvas.dc().SetViewportOrg(20, 5);
        EXPECT_TRUE(BitmapDrawer::DrawCenter(canvas.dc(), c.rect, bitmap));
        canvas.dc().SetViewportOrg(0, 0);
        CRect device(c.drawn);
        device.OffsetRect(20, 5);
        vlmtest::Image image = canvas.Grab();
        EXPECT_EQ(device.Width() * device.Height(), image.Count(device, colour));
        ExpectUntouchedOutside(image, device);
    }
}

// An empty bitmap object (a failed load) draws nothing and fails the call;
// a composed primitive still draws its other parts.
TEST(BitmapDrawerTest, FailedPiecesMakeTheResultFalse)
{
    CBitmap empty;
    CBitmap solid;
    MakeSolid(solid, 2, 2, kNine[0]);

    {
        Canvas canvas(10, 10);
        EXPECT_FALSE(BitmapDrawer::Draw1(canvas.dc(), CRect(0, 0, 10, 10), empty));
        EXPECT_FALSE(BitmapDrawer::DrawCenter(canvas.dc(), CRect(0, 0, 10, 10), empty));
        ExpectUntouchedOutside(canvas.Grab(), CRect());
    }
    {
        // Empty centre: the eight other pieces are drawn, the centre stays white.
        CBitmap pieces[9];
        CBitmap* pointers[9];
        for (int i = 0; i < 9; ++i) {
            if (i != 4)
                MakeSolid(pieces[i], 2, 2, kNine[i]);
            pointers[i] = &pieces[i];
        }
        Canvas canvas(12, 12);
        EXPECT_FALSE(BitmapDrawer::Draw9(canvas.dc(), CRect(0, 0, 12, 12), pointers));
        vlmtest::Image image = canvas.Grab();
        EXPECT_TRUE(image.IsUniform(CRect(0, 0, 2, 2), kNine[0]));
        EXPECT_TRUE(image.IsUniform(CRect(10, 10, 12, 12), kNine[8]));
        EXPECT_TRUE(image.IsUniform(CRect(10, 2, 12, 10), kNine[5]));
        EXPECT_TRUE(image.IsUniform(CRect(2, 2, 10, 10), kWhite));
    }
    {
        // A missing pointer in the array form counts as an empty piece.
        CBitmap* const pieces[3] = {&solid, NULL, &solid};
        Canvas canvas(10, 4);
        EXPECT_FALSE(BitmapDrawer::Draw3Horizontal(canvas.dc(), CRect(0, 0, 10, 4), pieces));
        vlmtest::Image image = canvas.Grab();
        EXPECT_TRUE(image.IsUniform(CRect(0, 0, 2, 4), kNine[0]));
        EXPECT_TRUE(image.IsUniform(CRect(2, 0, 8, 4), kWhite));
        EXPECT_TRUE(image.IsUniform(CRect(8, 0, 10, 4), kNine[0]));
    }
    {
        // A device context that refuses every blit.
        CDC none;
        EXPECT_FALSE(BitmapDrawer::Draw1(none, CRect(0, 0, 4, 4), solid));
        EXPECT_FALSE(BitmapDrawer::Draw3Vertical(none, CRect(0, 0, 4, 4), solid, solid, solid));
    }
}

// Every operation, in both forms where it has two, given only empty bitmap
// objects: nothing is drawn and the result is false.
TEST(BitmapDrawerTest, EmptyBitmapsDrawNothingInEveryOperation)
{
    CBitmap e[9];
    CBitmap* const p[9] = {&e[0], &e[1], &e[2], &e[3], &e[4], &e[5], &e[6], &e[7], &e[8]};
    const CRect r(1, 1, 9, 9);
    typedef std::function<bool(CDC&)> Call;
    const struct {
        const char* name;
        Call call;
    } calls[] = {
        {"Draw1", [&](CDC& dc) { return BitmapDrawer::Draw1(dc, r, e[0]); }},
        {"Draw3Horizontal", [&](CDC& dc) { return BitmapDrawer::Draw3Horizontal(dc, r, e[0], e[1], e[2]); }},
        {"Draw3Horizontal array", [&](CDC& dc) { return BitmapDrawer::Draw3Horizontal(dc, r, p); }},
        {"Draw3Vertical", [&](CDC& dc) { return BitmapDrawer::Draw3Vertical(dc, r, e[0], e[1], e[2]); }},
        {"Draw9", [&](CDC& dc) {
             return BitmapDrawer::Draw9(dc, r, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]);
         }},
        {"Draw9 array", [&](CDC& dc) { return BitmapDrawer::Draw9(dc, r, p); }},
        {"DrawCenter", [&](CDC& dc) { return BitmapDrawer::DrawCenter(dc, r, e[0]); }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        Canvas canvas(10, 10);
        EXPECT_FALSE(c.call(canvas.dc()));
        ExpectUntouchedOutside(canvas.Grab(), CRect());
    }
}

TEST(BitmapDrawerTest, LeavesNoObjectsBehind)
{
    CBitmap pieces[9];
    CBitmap* pointers[9];
    for (int i = 0; i < 9; ++i) {
        if (i != 4)
            MakeSolid(pieces[i], 2, 2, kNine[i]);
        pointers[i] = &pieces[i];
    }
    Canvas canvas(30, 30);
    CDC none;
    vlmtest::GdiLeakProbe probe;
    for (int n = 0; n < 200; ++n) {
        BitmapDrawer::Draw9(canvas.dc(), CRect(0, 0, 30, 30), pointers);
        BitmapDrawer::DrawCenter(canvas.dc(), CRect(0, 0, 30, 30), pieces[0]);
        BitmapDrawer::Draw1(none, CRect(0, 0, 4, 4), pieces[0]);
    }
    EXPECT_LE(probe.Growth(), 0);
    // The pieces can still be selected elsewhere: none was left selected.
    CDC other;
    other.CreateCompatibleDC(&canvas.dc());
    CBitmap* old = other.SelectObject(&pieces[0]);
    EXPECT_TRUE(old != NULL);
    other.SelectObject(old);
}

}  // namespace
