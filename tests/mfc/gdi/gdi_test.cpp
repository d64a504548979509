// GDI wrappers: ownership of handles, the handle maps, selection, drawing
// read back as pixels, bitmap resources and leaks over many cycles.
#include <afxwin.h>
#include <afxpriv.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "VlmTest.h"

namespace {

// Each channel is 0 or 255 and the pixel tests compare for equality. A COLORREF holds red in its
// low byte, so kRed is 0x000000FF and kBlue is 0x00FF0000.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// GetObjectType answers 0 for a value that is no GDI handle, so this works for pens and DCs alike.
// Ask right after the deletion: a later creation may be given the same handle value.
bool IsLive(HGDIOBJ h) { return ::GetObjectType(h) != 0; }

using vlmtest::Canvas;

/////////////////////////////////////////////////////////////////////////////
// Ownership

struct Creator {
    const char* name;
    DWORD type;     // GetObjectType of the handle
    // The casts inside are unchecked, so the argument has to be an object made by the same row.
    std::function<BOOL(CGdiObject&)> create;
    // The caller owns the result. It may be deleted through CGdiObject because the base destructor
    // is virtual.
    std::function<CGdiObject*()> make;
};

// Built on the first call and shared afterwards. No GDI handle exists until one of the lambdas
// runs.
const std::vector<Creator>& Creators()
{
    static const std::vector<Creator> table = {
        {"pen", OBJ_PEN, [](CGdiObject& o) { return static_cast<CPen&>(o).CreatePen(PS_SOLID, 1, kRed); },
         [] { return new CPen; }},
        {"brush", OBJ_BRUSH, [](CGdiObject& o) { return static_cast<CBrush&>(o).CreateSolidBrush(kRed); },
         [] { return new CBrush; }},
        {"font", OBJ_FONT,
         [](CGdiObject& o) { return static_cast<CFont&>(o).CreatePointFont(90, L"Tahoma"); },
         [] { return new CFont; }},
        {"bitmap", OBJ_BITMAP,
         [](CGdiObject& o) { return static_cast<CBitmap&>(o).CreateBitmap(8, 8, 1, 1, NULL); },
         [] { return new CBitmap; }},
        {"region", OBJ_REGION,
         [](CGdiObject& o) { return static_cast<CRgn&>(o).CreateRectRgn(0, 0, 10, 10); },
         [] { return new CRgn; }},
        {"palette", OBJ_PAL,
         [](CGdiObject& o) {
             // The halftone palette is computed from a device, here the screen. The DC is needed
             // only during the call and is released on return, while the palette stays with the
             // caller's object.
             CClientDC screen(NULL);
             return static_cast<CPalette&>(o).CreateHalftonePalette(&screen);
         },
         [] { return new CPalette; }},
    };
    return table;
}

TEST(GdiObject, OwnsItsHandleUntilDetached)
{
    for (const Creator& c : Creators()) {
        SCOPED_TRACE(c.name);
        HGDIOBJ owned = NULL, detached = NULL;
        {
            // Two objects per kind: a dies holding its handle, b gives its handle up first. The
            // inner scope ends both, while owned and detached keep the raw values for the checks
            // below.
            std::unique_ptr<CGdiObject> a(c.make()), b(c.make());
            ASSERT_TRUE(c.create(*a));
            ASSERT_TRUE(c.create(*b));
            EXPECT_EQ(c.type, a->GetObjectType());
            owned = a->m_hObject;
            detached = b->Detach();
            // With the member cleared, b's destructor has nothing to delete.
            EXPECT_EQ(NULL, b->m_hObject);
        }
        EXPECT_FALSE(IsLive(owned)) << "the destructor deletes the owned handle";
        EXPECT_TRUE(IsLive(detached)) << "a detached handle outlives the object";
        ::DeleteObject(detached);
    }
}

TEST(GdiObject, DeleteObjectAndAttach)
{
    CBrush brush;
    EXPECT_FALSE(brush.DeleteObject()) << "nothing to delete";
    ASSERT_TRUE(brush.CreateSolidBrush(kBlue));
    // Saved first, because DeleteObject clears the member.
    HGDIOBJ h = brush.m_hObject;
    EXPECT_TRUE(brush.DeleteObject());
    EXPECT_EQ(NULL, brush.m_hObject);
    EXPECT_FALSE(IsLive(h));

    HBRUSH raw = ::CreateSolidBrush(kGreen);
    {
        CBrush attached;
        // The refused attach leaves the object empty, so the next line can attach a real handle to
        // it.
        EXPECT_FALSE(attached.Attach(NULL));
        ASSERT_TRUE(attached.Attach(raw));
        EXPECT_EQ(&attached, CBrush::FromHandle(raw)) << "an attached object is the handle's permanent object";
        EXPECT_EQ((HBRUSH)attached, raw);
    }
    EXPECT_FALSE(IsLive(raw)) << "an attached handle is owned";
}

TEST(GdiObject, StockObjectsAndNullPointers)
{
    // The pointer itself is volatile, so it is read at run time and the compiler can't settle the
    // null case beforehand. The member function has to cope with a null object.
    CGdiObject* volatile none = NULL;
    EXPECT_EQ(NULL, none->GetSafeHandle());
    EXPECT_EQ(NULL, CGdiObject::FromHandle(NULL));

    // No handle yet: the type and both size queries answer 0 instead of failing in some other way.
    CPen pen;
    EXPECT_EQ(0u, pen.GetObjectType());
    EXPECT_EQ(0, pen.GetObject(0, NULL));
    LOGPEN lp;
    EXPECT_EQ(0, pen.GetLogPen(&lp));
    // This handle belongs to the system. Deleting a stock object does no harm, so the pen's
    // destructor needs no special care here.
    EXPECT_TRUE(pen.CreateStockObject(WHITE_PEN));
    ASSERT_EQ((int)sizeof(lp), pen.GetLogPen(&lp));
    EXPECT_EQ(kWhite, lp.lopnColor);
    // The comparison is by handle, so it holds whichever C++ object FromHandle answers.
    EXPECT_TRUE(pen == *CPen::FromHandle((HPEN)::GetStockObject(WHITE_PEN)));
}

TEST(Dc, OwnsItsHandleUntilDetached)
{
    HDC owned = NULL, detached = NULL;
    {
        CDC a, b;
        ASSERT_TRUE(a.CreateCompatibleDC(NULL));
        // A memory DC made from another doesn't depend on it afterwards: b's handle is still alive
        // below when a is gone.
        ASSERT_TRUE(b.CreateCompatibleDC(&a));
        EXPECT_EQ(a.m_hDC, a.m_hAttribDC);
        EXPECT_EQ(&a, CDC::FromHandle(a.m_hDC));
        owned = a.m_hDC;
        detached = b.Detach();
        EXPECT_EQ(NULL, b.m_hDC);
        // Detach has to clear both members, since output and attribute DC were the same handle.
        EXPECT_EQ(NULL, b.m_hAttribDC);
    }
    EXPECT_FALSE(IsLive(owned));
    EXPECT_TRUE(IsLive(detached));
    ::DeleteDC(detached);
}

/////////////////////////////////////////////////////////////////////////////
// Temporary objects

TEST(HandleMaps, TemporariesComeAndGoPermanentObjectsStay)
{
    // Made with the plain API, so no wrapper owns it and the test deletes it at the end.
    HPEN raw = ::CreatePen(PS_SOLID, 1, kRed);
    CPen* temp = CPen::FromHandle(raw);
    ASSERT_NE(nullptr, temp);
    EXPECT_EQ(raw, (HPEN)*temp);
    EXPECT_TRUE(temp->IsKindOf(RUNTIME_CLASS(CPen)));
    // The typed and the untyped lookup go through the same map, so the handle leads to the same
    // object either way.
    EXPECT_EQ(temp, CGdiObject::FromHandle(raw)) << "one temporary per handle";

    HDC rawDC = ::CreateCompatibleDC(NULL);
    CDC* tempDC = CDC::FromHandle(rawDC);
    ASSERT_NE(nullptr, tempDC);
    EXPECT_EQ(rawDC, tempDC->m_hDC);
    EXPECT_EQ(rawDC, tempDC->m_hAttribDC);

    // Creating through a wrapper enters it in the permanent map. These two must still be found
    // after the temporaries have been dropped.
    CBrush permanent(kBlue);
    CDC permanentDC;
    permanentDC.CreateCompatibleDC(NULL);

    // Locked maps keep their temporaries.
    AfxLockTempMaps();
    AfxUnlockTempMaps();
    EXPECT_EQ(temp, CPen::FromHandle(raw));

    // From here on the old temp and tempDC pointers must not be followed; only the raw handles
    // remain usable.
    AfxDeleteTempMaps();
    EXPECT_TRUE(IsLive(raw)) << "a temporary never deletes its handle";
    EXPECT_TRUE(IsLive(rawDC));
    EXPECT_EQ(&permanent, CBrush::FromHandle(permanent));
    EXPECT_EQ(&permanentDC, CDC::FromHandle(permanentDC.m_hDC));

    // A temporary answered after the clean-up is a new one: it starts with the
    // handle again even if the old one was given another.
    temp = CPen::FromHandle(raw);
    EXPECT_EQ(raw, (HPEN)*temp);

    // Attaching over a handle that has a temporary makes the permanent object
    // the answer; detaching gives the temporary back.
    CPen owner;
    // The owner now would delete raw in its destructor, so it has to be detached before the test
    // deletes the handle itself.
    owner.Attach(raw);
    EXPECT_EQ(&owner, CPen::FromHandle(raw));
    owner.Detach();
    EXPECT_NE(&owner, CPen::FromHandle(raw));

    // Drop the temporaries while their handles still exist, so that no map entry is left for a
    // value the system may hand out again.
    AfxDeleteTempMaps();
    ::DeleteObject(raw);
    ::DeleteDC(rawDC);
}

/////////////////////////////////////////////////////////////////////////////
// Selection

TEST(Dc, SelectObjectAnswersThePreviousObject)
{
    Canvas canvas(8, 8);
    CDC& dc = canvas.dc();
    CPen pen(PS_SOLID, 1, kRed);
    CBrush brush(kGreen);
    CFont font;
    // The size is in tenths of a point, so 100 is 10 points.
    font.CreatePointFont(100, L"Tahoma");
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 4, 4);

    // SelectObject is chosen by the static pointer type, so each lambda casts to reach its own
    // overload. The last row sends the same pen through the CGdiObject overload.
    struct Case {
        const char* name;
        UINT kind;
        CGdiObject* object;
        std::function<CGdiObject*(CGdiObject*)> select;
    } cases[] = {
        {"pen", OBJ_PEN, &pen, [&](CGdiObject* p) { return dc.SelectObject(static_cast<CPen*>(p)); }},
        {"brush", OBJ_BRUSH, &brush, [&](CGdiObject* p) { return dc.SelectObject(static_cast<CBrush*>(p)); }},
        {"font", OBJ_FONT, &font, [&](CGdiObject* p) { return dc.SelectObject(static_cast<CFont*>(p)); }},
        {"bitmap", OBJ_BITMAP, &bitmap,
         [&](CGdiObject* p) { return dc.SelectObject(static_cast<CBitmap*>(p)); }},
        {"generic", OBJ_PEN, &pen, [&](CGdiObject* p) { return dc.SelectObject(p); }},
    };
    // Each round ends with the original object back in the DC. The generic row depends on this: if
    // the pen were still selected from the first row, before would already be the pen's handle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read through the plain API, so the wrapper's answer is checked against the DC's real
        // state.
        HGDIOBJ before = ::GetCurrentObject(dc, c.kind);
        CGdiObject* old = c.select(c.object);
        ASSERT_NE(nullptr, old);
        EXPECT_EQ(before, old->m_hObject);
        EXPECT_EQ(c.object->m_hObject, ::GetCurrentObject(dc, c.kind));
        // The handle coming out of the DC now belongs to a permanent object, so the map answers
        // that very object rather than a temporary.
        EXPECT_EQ(c.object, c.select(old)) << "selecting back answers the permanent object";
        EXPECT_EQ(before, ::GetCurrentObject(dc, c.kind));
    }

    dc.SelectObject(&pen);
    EXPECT_EQ(&pen, dc.GetCurrentPen());
    // This also takes pen out of the DC before its destructor deletes it; pen is destroyed before
    // canvas.
    dc.SelectStockObject(BLACK_PEN);
    EXPECT_EQ(::GetStockObject(BLACK_PEN), dc.GetCurrentPen()->m_hObject);

    // Nothing to select: nothing changes.
    EXPECT_EQ(nullptr, dc.SelectObject((CBrush*)NULL));
    CBrush empty;
    EXPECT_EQ(nullptr, dc.SelectObject(&empty));
    // The loop put back the brush a new DC starts with, and neither empty selection replaced it.
    EXPECT_EQ(::GetStockObject(WHITE_BRUSH), ::GetCurrentObject(dc, OBJ_BRUSH));
    AfxDeleteTempMaps();
}

TEST(Dc, RegionsClip)
{
    Canvas canvas(10, 10);
    CDC& dc = canvas.dc();
    CRgn rgn;
    rgn.CreateRectRgn(2, 2, 6, 6);
    // For a region the answer is its complexity, not a previous object. The DC clips with a copy
    // of the region, so there is nothing to select back.
    EXPECT_EQ(SIMPLEREGION, dc.SelectObject(&rgn));
    CRect box;
    EXPECT_EQ(SIMPLEREGION, dc.GetClipBox(&box));
    EXPECT_EQ(CRect(2, 2, 6, 6), box);
    // The right and bottom edges are exclusive, so this cuts out the single pixel (3, 3) and the
    // clip is no longer one rectangle.
    EXPECT_EQ(COMPLEXREGION, dc.ExcludeClipRect(3, 3, 4, 4));
    // The fill asks for the whole canvas; only the clip keeps it small.
    dc.FillSolidRect(0, 0, 10, 10, kRed);
    EXPECT_NE(ERROR, dc.SelectClipRgn(NULL));
    EXPECT_EQ(SIMPLEREGION, dc.GetClipBox(&box));
    EXPECT_EQ(CRect(0, 0, 10, 10), box) << "no clipping left";
    EXPECT_EQ(ERROR, dc.SelectObject((CRgn*)NULL));

    vlmtest::Image img = canvas.Grab();
    // The region is 4 by 4 pixels, and one was excluded: 16 - 1 = 15.
    EXPECT_EQ(15, img.Count(CRect(0, 0, 10, 10), kRed));
    EXPECT_EQ(kWhite, img.At(3, 3));
    // The first pixel past the region's right edge.
    EXPECT_EQ(kWhite, img.At(6, 2));
}

TEST(Dc, AttributeDcFollowsSettings)
{
    CDC out, attrib;
    out.CreateCompatibleDC(NULL);
    attrib.CreateCompatibleDC(NULL);
    CDC dc;
    // One wrapper drives two DCs: drawing goes to out, queries go to attrib. Their owners stay the
    // two CDC objects above.
    dc.SetOutputDC(out.m_hDC);
    dc.SetAttribDC(attrib.m_hDC);

    dc.SetTextColor(kRed);
    dc.SetBkMode(TRANSPARENT);
    dc.SetMapMode(MM_TWIPS);
    EXPECT_EQ(kRed, ::GetTextColor(out));
    EXPECT_EQ(kRed, ::GetTextColor(attrib));
    EXPECT_EQ(TRANSPARENT, ::GetBkMode(out));
    EXPECT_EQ(MM_TWIPS, ::GetMapMode(attrib));
    EXPECT_EQ(kRed, dc.GetTextColor());

    ::SetTextColor(attrib, kBlue);
    // Only attrib was changed and out is still red, so blue shows which of the two was asked.
    EXPECT_EQ(kBlue, dc.GetTextColor()) << "queries read the attribute DC";

    // Both members must be emptied before dc is destroyed, or its destructor would delete a DC
    // that out or attrib still owns.
    dc.ReleaseOutputDC();
    dc.ReleaseAttribDC();
}

/////////////////////////////////////////////////////////////////////////////
// Drawing, read back as pixels

TEST(Dc, FillSolidRectAndFrames)
{
    Canvas canvas(12, 12);
    CDC& dc = canvas.dc();
    // Start from a colour other than red, so that the check below proves the fill changed it.
    dc.SetBkColor(kBlack);
    dc.FillSolidRect(CRect(1, 1, 4, 3), kRed);
    EXPECT_EQ(kRed, dc.GetBkColor()) << "FillSolidRect leaves the background colour set";
    // This overload takes a width and a height where the one above takes corners: the fill ends at
    // (7, 3).
    dc.FillSolidRect(5, 1, 2, 2, kGreen);

    CBrush blue(kBlue);
    dc.FrameRect(CRect(1, 5, 5, 9), &blue);
    dc.Draw3dRect(CRect(7, 5, 11, 9), kRed, kGreen);

    vlmtest::Image img = canvas.Grab();
    // The search stops at row 4 to keep out the red of the Draw3dRect frame. The filled area is 3
    // by 2 pixels, hence 6.
    EXPECT_EQ(6, img.Count(CRect(0, 0, 12, 4), kRed));
    EXPECT_EQ(CRect(1, 1, 4, 3), img.BoundsOf(kRed, CRect(0, 0, 12, 4)));
    EXPECT_EQ(CRect(5, 1, 7, 3), img.BoundsOf(kGreen, CRect(0, 0, 12, 4)));

    // FrameRect: a one-pixel border, the inside untouched.
    EXPECT_EQ(12, img.Count(CRect(1, 5, 5, 9), kBlue));
    EXPECT_TRUE(img.IsUniform(CRect(2, 6, 4, 8), kWhite));

    // Draw3dRect: top and left light, stopping short of the far corners;
    // right and bottom dark, owning both of those corners.
    EXPECT_EQ(kRed, img.At(7, 5));
    // The frame covers x 7..10 and y 5..8, so the top edge's red ends at x 9 and the left edge's
    // at y 7.
    EXPECT_EQ(kRed, img.At(9, 5));
    EXPECT_EQ(kGreen, img.At(10, 5));
    EXPECT_EQ(kRed, img.At(7, 7));
    EXPECT_EQ(kGreen, img.At(7, 8));
    EXPECT_EQ(kGreen, img.At(10, 8));
    EXPECT_TRUE(img.IsUniform(CRect(8, 6, 10, 8), kWhite));
}

TEST(Dc, LinesStopBeforeTheirEnd)
{
    Canvas canvas(10, 10);
    CDC& dc = canvas.dc();
    CPen pen(PS_SOLID, 1, kRed);
    CPen* old = dc.SelectObject(&pen);
    // MoveTo answers the position it leaves, which is the origin in a new DC.
    EXPECT_EQ(CPoint(0, 0), dc.MoveTo(1, 2));
    EXPECT_EQ(CPoint(1, 2), dc.MoveTo(CPoint(1, 1)));
    // Draws x 1..5 only, yet the current position becomes (6, 1), where the next line starts.
    EXPECT_TRUE(dc.LineTo(6, 1));
    EXPECT_EQ(CPoint(6, 1), dc.GetCurrentPosition());
    EXPECT_TRUE(dc.LineTo(CPoint(6, 5)));
    // The pen is destroyed before the canvas, so it has to leave the DC first.
    dc.SelectObject(old);

    vlmtest::Image img = canvas.Grab();
    // Row 1 holds the first line (x 1..5) and the corner pixel (6, 1), which
    // the second line draws as its start point.
    EXPECT_EQ(CRect(1, 1, 7, 2), img.BoundsOf(kRed, CRect(0, 0, 10, 2)));
    EXPECT_EQ(CRect(6, 1, 7, 5), img.BoundsOf(kRed, CRect(6, 0, 7, 10)));
    // Five pixels from the first line and four from the second, y 1..4: 5 + 4 = 9.
    EXPECT_EQ(9, img.Count(CRect(0, 0, 10, 10), kRed));
}

TEST(Dc, BitBltAndStretchBltCopyExactly)
{
    Canvas source(2, 2);
    source.dc().SetPixelV(0, 0, kRed);
    source.dc().SetPixelV(1, 0, kGreen);
    source.dc().SetPixelV(0, 1, kBlue);
    source.dc().SetPixelV(CPoint(1, 1), kBlack);
    EXPECT_EQ(kBlue, source.dc().GetPixel(CPoint(0, 1)));

    Canvas canvas(10, 6);
    CDC& dc = canvas.dc();
    EXPECT_TRUE(dc.BitBlt(1, 1, 2, 2, &source.dc(), 0, 0, SRCCOPY));
    // This mode repeats or drops pixels instead of blending them, so the enlarged copy keeps the
    // four pure colours.
    dc.SetStretchBltMode(COLORONCOLOR);
    EXPECT_EQ(COLORONCOLOR, dc.GetStretchBltMode());
    EXPECT_TRUE(dc.StretchBlt(4, 1, 4, 4, &source.dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_FALSE(dc.BitBlt(0, 0, 2, 2, NULL, 0, 0, SRCCOPY)) << "a copy needs a source";
    EXPECT_TRUE(dc.PatBlt(9, 0, 1, 6, BLACKNESS)) << "a pattern needs none";
    // Lands just below the plain copy, on x 1..2 and y 3..4, and skips the source pixels that are
    // green.
    EXPECT_TRUE(dc.TransparentBlt(1, 3, 2, 2, &source.dc(), 0, 0, 2, 2, kGreen));
    EXPECT_FALSE(dc.TransparentBlt(1, 3, 2, 2, NULL, 0, 0, 2, 2, kGreen));

    vlmtest::Image img = canvas.Grab();
    EXPECT_EQ(kRed, img.At(1, 1));
    EXPECT_EQ(kGreen, img.At(2, 1));
    EXPECT_EQ(kBlue, img.At(1, 2));
    EXPECT_EQ(kBlack, img.At(2, 2));
    // Stops before column 9, whose black would otherwise widen the bounds found for the black
    // block.
    const CRect stretched(4, 0, 9, 6);
    // Each source pixel becomes a 2 by 2 block: source (0, 0) fills x 4..5 and y 1..2.
    EXPECT_EQ(CRect(4, 1, 6, 3), img.BoundsOf(kRed, stretched));
    EXPECT_EQ(CRect(6, 1, 8, 3), img.BoundsOf(kGreen, stretched));
    EXPECT_EQ(CRect(4, 3, 6, 5), img.BoundsOf(kBlue, stretched));
    EXPECT_EQ(CRect(6, 3, 8, 5), img.BoundsOf(kBlack, stretched));
    EXPECT_TRUE(img.IsUniform(CRect(9, 0, 10, 6), kBlack));
    // The transparent colour (green) leaves the white background.
    EXPECT_EQ(kRed, img.At(1, 3));
    EXPECT_EQ(kWhite, img.At(2, 3));
    EXPECT_EQ(kBlue, img.At(1, 4));
    EXPECT_EQ(kBlack, img.At(2, 4));
}

TEST(Dc, DrawTextInkStaysInsideItsExtent)
{
    Canvas canvas(120, 30);
    CDC& dc = canvas.dc();
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, L"Tahoma"));
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(kBlue);
    dc.SetBkMode(TRANSPARENT);

    const CString text(L"Hello");
    CSize extent = dc.GetTextExtent(text);
    // The count limits the measurement to the first five characters, which are the same word.
    EXPECT_EQ(extent, dc.GetTextExtent(L"Hello, world", 5));
    EXPECT_EQ(extent, dc.GetOutputTextExtent(text));
    ASSERT_GT(extent.cx, 0);

    // An empty rectangle at the drawing position. DT_CALCRECT only grows it to fit the text and
    // draws nothing, so the canvas is still blank afterwards.
    CRect calc(10, 5, 10, 5);
    dc.DrawText(text, &calc, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(CRect(10, 5, 10 + extent.cx, 5 + extent.cy), calc);

    CRect rc(10, 5, 110, 25);
    // DrawText answers the height of the text, which for a single line is the measured one.
    EXPECT_EQ(extent.cy, dc.DrawText(text, &rc, DT_SINGLELINE | DT_LEFT | DT_TOP));
    dc.SelectObject(old);

    vlmtest::Image img = canvas.Grab();
    CRect ink = img.BoundsNot(kWhite, CRect(0, 0, 120, 30));
    EXPECT_FALSE(ink.IsRectEmpty());
    // Intersecting with the extent leaves the ink box unchanged only if it already lies inside.
    EXPECT_EQ(ink, ink & CRect(10, 5, 10 + extent.cx, 5 + extent.cy)) << "ink outside the measured extent";
    // Some pure blue is enough, because smoothed glyph edges can be mixtures with the background.
    EXPECT_GT(img.Count(ink, kBlue), 0) << "drawn in the text colour";

    // DrawTextEx and TextOut reach the same place.
    Canvas other(120, 30);
    other.dc().SelectObject(&font);
    other.dc().SetTextColor(kBlue);
    other.dc().SetBkMode(TRANSPARENT);
    CRect rc2(10, 5, 110, 25);
    other.dc().DrawTextEx(text, &rc2, DT_SINGLELINE | DT_LEFT | DT_TOP, NULL);
    EXPECT_EQ(ink, other.Grab().BoundsNot(kWhite, CRect(0, 0, 120, 30)));
    // Wipe the first drawing; otherwise its ink would satisfy the check even if TextOut drew
    // nothing.
    other.dc().FillSolidRect(0, 0, 120, 30, kWhite);
    other.dc().TextOut(10, 5, text);
    EXPECT_EQ(ink, other.Grab().BoundsNot(kWhite, CRect(0, 0, 120, 30)));
    other.dc().SelectStockObject(SYSTEM_FONT);
}

TEST(Font, PointSizeInLogicalUnits)
{
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    // The heights follow the resolution. At 96 dpi, 12 points is 120 * 96 / 720 = 16 pixels, and
    // in twips 16 * 1440 / 96 = 240. The negative sign asks for character height instead of cell
    // height.
    int dpi = dc.GetDeviceCaps(LOGPIXELSY);
    struct { int mapMode; int points10; int height; } cases[] = {
        {MM_TEXT, 120, -::MulDiv(120, dpi, 720)},
        {MM_TEXT, 90, -::MulDiv(90, dpi, 720)},
        {MM_TWIPS, 120, -::MulDiv(::MulDiv(120, dpi, 720), 1440, dpi)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapMode);
        // Set before the font is made, because CreatePointFont converts the size with the DC's
        // current mapping.
        dc.SetMapMode(c.mapMode);
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.points10, L"Tahoma", &dc));
        LOGFONT lf;
        ASSERT_EQ((int)sizeof(lf), font.GetLogFont(&lf));
        EXPECT_EQ(c.height, lf.lfHeight);
        EXPECT_STREQ(L"Tahoma", lf.lfFaceName);
    }
}

/////////////////////////////////////////////////////////////////////////////
// Bitmap resources

TEST(Bitmap, LoadBitmapFromOwnResources)
{
    // Indexed by row and then column, with the top row first.
    const COLORREF expected[2][4] = {
        {kRed, kGreen, kBlue, kWhite},
        {kBlack, RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255)},
    };
    CBitmap byId, byName, missing;
    ASSERT_TRUE(byId.LoadBitmap(101));
    ASSERT_TRUE(byName.LoadBitmap(L"COLOURS"));
    EXPECT_FALSE(missing.LoadBitmap(4242));
    // A failed load leaves the object empty, so it can be used for the next attempt.
    EXPECT_EQ(NULL, missing.m_hObject);
    // The cast picks the overload that takes a name; a bare NULL could also mean a numeric ID.
    EXPECT_FALSE(missing.LoadBitmap((LPCTSTR)NULL));

    for (CBitmap* bitmap : {&byId, &byName}) {
        BITMAP bm;
        ASSERT_EQ((int)sizeof(bm), bitmap->GetBitmap(&bm));
        EXPECT_EQ(4, bm.bmWidth);
        EXPECT_EQ(2, bm.bmHeight);
        vlmtest::Image img = vlmtest::GrabBitmap(*bitmap);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(expected[y][x], img.At(x, y)) << x << "," << y;
    }
}

TEST(Bitmap, OemBitmapAndDimensions)
{
    CBitmap oem;
    const UINT kObmCheck = 32760;  // OBM_CHECK, declared only with OEMRESOURCE
    EXPECT_TRUE(oem.LoadOEMBitmap(kObmCheck));
    BITMAP bm;
    EXPECT_GT(oem.GetBitmap(&bm), 0);

    CBitmap bitmap;
    // The failure leaves the object empty, ready for CreateBitmap below.
    EXPECT_FALSE(bitmap.CreateCompatibleBitmap(NULL, 4, 4)) << "no DC, no bitmap";
    ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 32, NULL));
    // Answers the previous value, which is zero until one is set. This is a stored note of a
    // physical size and doesn't alter the 4 by 4 pixels.
    EXPECT_EQ(CSize(0, 0), bitmap.SetBitmapDimension(40, 30));
    EXPECT_EQ(CSize(40, 30), bitmap.GetBitmapDimension());
    // Four rows of four 32-bit pixels are 64 bytes, exactly this array. Element 5 is the pixel at
    // (1, 1).
    DWORD bits[16] = {0};
    bits[5] = 0x00123456;
    EXPECT_EQ(sizeof(bits), bitmap.SetBitmapBits(sizeof(bits), bits));
    DWORD back[16] = {0};
    EXPECT_EQ(sizeof(back), bitmap.GetBitmapBits(sizeof(back), back));
    // Only the low three bytes carry colour at this depth, so the top one is left out of the
    // comparison.
    EXPECT_EQ(0x00123456u, back[5] & 0x00FFFFFF);
}

/////////////////////////////////////////////////////////////////////////////
// Regions

TEST(Rgn, Operations)
{
    CRgn a, b, c, d;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgnIndirect(CRect(5, 5, 15, 15));
    // CombineRgn needs an existing destination region, so c starts as an empty one. d stays
    // without a handle until its failure has been checked.
    c.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(COMPLEXREGION, c.CombineRgn(&a, &b, RGN_OR));
    EXPECT_TRUE(c.PtInRegion(12, 12));
    // Inside the union's bounding box but in neither square, so the test is of the shape and not
    // of the box.
    EXPECT_FALSE(c.PtInRegion(CPoint(12, 2)));
    EXPECT_EQ(SIMPLEREGION, c.CombineRgn(&a, &b, RGN_AND));
    CRect box;
    c.GetRgnBox(&box);
    EXPECT_EQ(CRect(5, 5, 10, 10), box);
    // Moves the overlap from (5, 5, 10, 10) to (0, 0, 5, 5), which shares a corner with a but is
    // smaller.
    EXPECT_EQ(SIMPLEREGION, c.OffsetRgn(CPoint(-5, -5)));
    EXPECT_FALSE(c.EqualRgn(&a));
    c.SetRectRgn(CRect(0, 0, 10, 10));
    EXPECT_TRUE(c.EqualRgn(&a));
    // A partial overlap is enough; here it is x 8..9 and y 8..9.
    EXPECT_TRUE(c.RectInRegion(CRect(8, 8, 20, 20)));

    EXPECT_EQ(ERROR, d.CombineRgn(&a, &b, RGN_OR)) << "no destination region";
    EXPECT_EQ(ERROR, c.CopyRgn(NULL));
    d.CreateRectRgn(0, 0, 0, 0);
    // The comma makes the copy run first, so d is the square a when it serves as both source and
    // destination. XOR removes the overlap and leaves two L shapes.
    EXPECT_EQ(COMPLEXREGION, (d.CopyRgn(&a), d.CombineRgn(&d, &b, RGN_XOR)));

    POINT tri[] = {{0, 0}, {10, 0}, {0, 10}};
    CRgn poly;
    ASSERT_TRUE(poly.CreatePolygonRgn(tri, 3, ALTERNATE));
    // The slanted side runs along x + y = 10: (2, 2) sums to 4 and is inside, (8, 8) sums to 16
    // and is outside.
    EXPECT_TRUE(poly.PtInRegion(2, 2));
    EXPECT_FALSE(poly.PtInRegion(8, 8));

    // Without a buffer the call only answers the size needed; the second call fills a buffer of
    // that size.
    int size = a.GetRegionData(NULL, 0);
    ASSERT_GT(size, 0);
    std::vector<BYTE> data(size);
    EXPECT_EQ(size, a.GetRegionData((LPRGNDATA)data.data(), size));
    CRgn copy;
    // A NULL transform keeps the coordinates as they are, so the rebuilt region must equal the
    // source.
    ASSERT_TRUE(copy.CreateFromData(NULL, size, (const RGNDATA*)data.data()));
    EXPECT_TRUE(copy.EqualRgn(&a));
}

/////////////////////////////////////////////////////////////////////////////
// DC scopes over a window

struct PaintLog {
    int paints = 0;
    BOOL hadDC = FALSE;
};
// The window procedure is a plain callback with no object of its own, so it reports to the test
// through this global.
PaintLog g_paint;

LRESULT CALLBACK PaintProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_PAINT) {
        // The constructor begins painting and the destructor ends it on return. Without that pair
        // the window would stay invalid and keep getting WM_PAINT.
        CPaintDC dc(CWnd::FromHandle(hwnd));
        ++g_paint.paints;
        g_paint.hadDC = dc.m_hDC != NULL;
        CRect rc;
        ::GetClientRect(hwnd, &rc);
        dc.FillSolidRect(&rc, kGreen);
        return 0;
    }
    return ::DefWindowProcW(hwnd, msg, wp, lp);
}

TEST(WindowDc, PaintClientAndWindowDcs)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = PaintProc;
    wc.hInstance = ::GetModuleHandleW(NULL);
    wc.lpszClassName = L"GdiPaintTest";
    ::RegisterClassW(&wc);
    // A popup without border or caption has a client area equal to the whole window. Client and
    // window coordinates therefore agree, and the pixel checks below rely on it.
    HWND hwnd = ::CreateWindowExW(0, L"GdiPaintTest", L"paint", WS_POPUP | WS_VISIBLE, 10, 10, 40, 30, NULL, NULL,
                                  wc.hInstance, NULL);
    ASSERT_TRUE(hwnd != NULL);
    vlmtest::PumpMessages();

    // CPaintDC: BeginPaint/EndPaint, so the window is validated.
    EXPECT_GE(g_paint.paints, 1);
    EXPECT_TRUE(g_paint.hadDC);
    // No update region is left, so the painting was completed.
    EXPECT_FALSE(::GetUpdateRect(hwnd, NULL, FALSE));
    EXPECT_TRUE(vlmtest::GrabClient(hwnd).IsUniform(CRect(0, 0, 40, 30), kGreen));

    CWnd window;
    // Attaching only enters the handle in the permanent map. It doesn't subclass, so PaintProc
    // goes on receiving the messages.
    window.Attach(hwnd);
    CWnd* wnd = &window;
    {
        // The scope releases this DC before the next one is taken and before the pixels are read.
        CClientDC dc(wnd);
        ASSERT_TRUE(dc.m_hDC != NULL);
        EXPECT_EQ(wnd, dc.GetWindow());
        dc.FillSolidRect(0, 0, 10, 10, kRed);
    }
    {
        CWindowDC dc(wnd);
        ASSERT_TRUE(dc.m_hDC != NULL);
        dc.FillSolidRect(30, 20, 10, 10, kBlue);
    }
    vlmtest::Image img = vlmtest::GrabClient(hwnd);
    EXPECT_TRUE(img.IsUniform(CRect(0, 0, 10, 10), kRed));
    EXPECT_TRUE(img.IsUniform(CRect(30, 20, 40, 30), kBlue));
    EXPECT_TRUE(img.IsUniform(CRect(10, 10, 30, 20), kGreen));

    {
        CClientDC screen(NULL);
        EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN), screen.GetDeviceCaps(HORZRES)) << "NULL is the screen";
        CWindowDC screen2(NULL);
        EXPECT_TRUE(screen2.m_hDC != NULL);
    }

    // A window that is gone: empty DCs, no drawing, no crash.
    ::DestroyWindow(hwnd);
    {
        CPaintDC paint(NULL);
        EXPECT_EQ(NULL, paint.m_hDC);
        paint.FillSolidRect(0, 0, 5, 5, kRed);
        EXPECT_FALSE(paint.LineTo(3, 3));
        CRect rc(0, 0, 5, 5);
        EXPECT_EQ(0, paint.DrawText(L"x", -1, &rc, 0));
        // The wrapper still stores the destroyed window's handle, so this differs from the NULL
        // case above: the system itself refuses to give a DC.
        CPaintDC gone(wnd);
        EXPECT_EQ(NULL, gone.m_hDC);
        CClientDC client(wnd);
        EXPECT_EQ(NULL, client.m_hDC);
    }
    // Clears the stale handle, so the CWnd destructor doesn't try to destroy a window that is
    // already gone.
    window.Detach();
    AfxDeleteTempMaps();
    ::UnregisterClassW(L"GdiPaintTest", wc.hInstance);
}

/////////////////////////////////////////////////////////////////////////////
// Leaks

TEST(Leaks, ManyCreateSelectDeleteCycles)
{
    HWND hwnd = vlmtest::CreateTestWindow(40, 40);
    ASSERT_TRUE(hwnd != NULL);
    CWnd* wnd = CWnd::FromHandle(hwnd);

    auto cycle = [&] {
        CClientDC client(wnd);
        CDC mem;
        mem.CreateCompatibleDC(&client);
        CBitmap bitmap;
        // Made from the window's DC, not from mem: a new memory DC holds a monochrome bitmap, and
        // a bitmap compatible with it would be monochrome too.
        bitmap.CreateCompatibleBitmap(&client, 16, 16);
        CPen pen(PS_SOLID, 1, kRed);
        CBrush brush(kBlue);
        CFont font;
        font.CreatePointFont(90, L"Tahoma");
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, 8, 8);

        CBitmap* oldBitmap = mem.SelectObject(&bitmap);
        CPen* oldPen = mem.SelectObject(&pen);
        CBrush* oldBrush = mem.SelectObject(&brush);
        CFont* oldFont = mem.SelectObject(&font);
        // The DC copies the region, so there is no old object to keep; the clip is removed further
        // down instead.
        mem.SelectObject(&rgn);
        mem.Rectangle(0, 0, 16, 16);
        mem.TextOut(0, 0, CString(L"x"));
        client.BitBlt(0, 0, 16, 16, &mem, 0, 0, SRCCOPY);
        mem.SelectClipRgn(NULL);
        // Put the old objects back before the lambda ends. The locals are destroyed ahead of mem,
        // and an object still selected there might not be freed.
        mem.SelectObject(oldFont);
        mem.SelectObject(oldBrush);
        mem.SelectObject(oldPen);
        mem.SelectObject(oldBitmap);
        // Must follow the four restores, since the old pointers may be temporaries that this call
        // destroys.
        AfxDeleteTempMaps();
    };

    cycle();    // first use may allocate caches (fonts, DC cache)
    // Wine's handles carry a use count in the high word: the table index is
    // the low word.
    std::set<WORD> brushes;
    // Created after the warm-up cycle, so that one-time allocations aren't counted as growth. A
    // single object lost per cycle would show up as 300.
    vlmtest::GdiLeakProbe probe;
    for (int i = 0; i < 300; ++i) {
        cycle();
        // Created when the cycle has freed everything, so it should land in a slot used before. It
        // is deleted at the end of each round.
        CBrush b(kGreen);
        // The set keeps distinct indices only: 300 rounds that reuse the same slots leave just a
        // few entries.
        brushes.insert(LOWORD((ULONG_PTR)b.m_hObject));
    }
    EXPECT_LE(probe.Growth(), 0) << "GDI objects left behind";
    EXPECT_LE(brushes.size(), 4u) << "handles keep growing instead of being reused";
    ::DestroyWindow(hwnd);
}

}  // namespace
