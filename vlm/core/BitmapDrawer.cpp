#include "core/BitmapDrawer.h"

#include "core/PaintSurface_p.h"

namespace {

// Width and height of a bitmap, read from the bitmap itself; (0, 0) for a
// missing or empty bitmap object.
CSize SizeOf(CBitmap* pBitmap)
{
    BITMAP bm;
    if (pBitmap == NULL || pBitmap->GetSafeHandle() == NULL || pBitmap->GetBitmap(&bm) == 0)
        return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

bool Stretch(CDC& dc, const RECT& rect, CBitmap* pBitmap)
{
    if (pBitmap == NULL || pBitmap->GetSafeHandle() == NULL)
        return false;
    const CSize size = SizeOf(pBitmap);

    // The thread's source DC, kept between blits; a DC of its own only when
    // there is none.
    CDC ownDC;
    CDC* pSource = ThreadBlitSource(dc);
    if (pSource == NULL) {
        if (!ownDC.CreateCompatibleDC(&dc))
            return false;
        pSource = &ownDC;
    }
    bool ok = false;
    CBitmap* pOldBitmap = pSource->SelectObject(pBitmap);
    if (pOldBitmap != NULL) {
        const int cx = rect.right - rect.left;
        const int cy = rect.bottom - rect.top;
        // At the bitmap's own size a plain blit gives the same pixels;
        // otherwise the destination's stretch mode is used as it is.
        if (cx == size.cx && cy == size.cy)
            ok = dc.BitBlt(rect.left, rect.top, cx, cy, pSource, 0, 0, SRCCOPY) != FALSE;
        else
            ok = dc.StretchBlt(rect.left, rect.top, cx, cy, pSource, 0, 0, size.cx, size.cy, SRCCOPY) != FALSE;
        pSource->SelectObject(pOldBitmap);
    }
    return ok;
}

bool Horizontal(CDC& dc, const RECT& rect, CBitmap* pLeft, CBitmap* pMiddle, CBitmap* pRight)
{
    const int leftWidth = SizeOf(pLeft).cx;
    const int rightWidth = SizeOf(pRight).cx;
    // No clamping: over a rectangle narrower than both ends the middle cell
    // has a negative width, and the right end covers part of the left.
    const CRect a(rect.left, rect.top, rect.left + leftWidth, rect.bottom);
    const CRect b(rect.left + leftWidth, rect.top, rect.right - rightWidth, rect.bottom);
    const CRect c(rect.right - rightWidth, rect.top, rect.right, rect.bottom);
    bool ok = Stretch(dc, a, pLeft);
    ok = Stretch(dc, b, pMiddle) && ok;
    ok = Stretch(dc, c, pRight) && ok;
    return ok;
}

bool Vertical(CDC& dc, const RECT& rect, CBitmap* pTop, CBitmap* pMiddle, CBitmap* pBottom)
{
    const int topHeight = SizeOf(pTop).cy;
    const int bottomHeight = SizeOf(pBottom).cy;
    const CRect a(rect.left, rect.top, rect.right, rect.top + topHeight);
    const CRect b(rect.left, rect.top + topHeight, rect.right, rect.bottom - bottomHeight);
    const CRect c(rect.left, rect.bottom - bottomHeight, rect.right, rect.bottom);
    bool ok = Stretch(dc, a, pTop);
    ok = Stretch(dc, b, pMiddle) && ok;
    ok = Stretch(dc, c, pBottom) && ok;
    return ok;
}

bool Nine(CDC& dc, const RECT& rect, CBitmap* const p[])
{
    // Only the top-left and bottom-right pieces decide the band heights.
    const int topHeight = SizeOf(p[0]).cy;
    const int bottomHeight = SizeOf(p[8]).cy;
    const CRect top(rect.left, rect.top, rect.right, rect.top + topHeight);
    const CRect middle(rect.left, rect.top + topHeight, rect.right, rect.bottom - bottomHeight);
    const CRect bottom(rect.left, rect.bottom - bottomHeight, rect.right, rect.bottom);
    bool ok = Horizontal(dc, top, p[0], p[1], p[2]);
    ok = Horizontal(dc, middle, p[3], p[4], p[5]) && ok;
    ok = Horizontal(dc, bottom, p[6], p[7], p[8]) && ok;
    return ok;
}

}  // namespace

BitmapDrawer::BitmapDrawer()
{
}

BitmapDrawer::BitmapDrawer(const BitmapDrawer&)
{
}

BitmapDrawer& BitmapDrawer::operator=(const BitmapDrawer&)
{
    return *this;
}

BitmapDrawer::~BitmapDrawer()
{
}

bool BitmapDrawer::Draw1(CDC& dc, const RECT& rect, CBitmap& bitmap)
{
    return Stretch(dc, rect, &bitmap);
}

bool BitmapDrawer::Draw3Horizontal(CDC& dc, const RECT& rect, CBitmap& left, CBitmap& middle, CBitmap& right)
{
    return Horizontal(dc, rect, &left, &middle, &right);
}

bool BitmapDrawer::Draw3Horizontal(CDC& dc, const RECT& rect, CBitmap* const bitmaps[])
{
    if (bitmaps == NULL)
        return false;
    return Horizontal(dc, rect, bitmaps[0], bitmaps[1], bitmaps[2]);
}

bool BitmapDrawer::Draw3Vertical(CDC& dc, const RECT& rect, CBitmap& top, CBitmap& middle, CBitmap& bottom)
{
    return Vertical(dc, rect, &top, &middle, &bottom);
}

bool BitmapDrawer::Draw9(CDC& dc, const RECT& rect, CBitmap& topLeft, CBitmap& top, CBitmap& topRight,
                         CBitmap& left, CBitmap& center, CBitmap& right,
                         CBitmap& bottomLeft, CBitmap& bottom, CBitmap& bottomRight)
{
    CBitmap* const pieces[9] = { &topLeft, &top, &topRight, &left, &center, &right,
                                 &bottomLeft, &bottom, &bottomRight };
    return Nine(dc, rect, pieces);
}

bool BitmapDrawer::Draw9(CDC& dc, const RECT& rect, CBitmap* const bitmaps[])
{
    if (bitmaps == NULL)
        return false;
    return Nine(dc, rect, bitmaps);
}

bool BitmapDrawer::DrawCenter(CDC& dc, const RECT& rect, CBitmap& bitmap)
{
    const CSize size = SizeOf(&bitmap);
    CRect dest(rect);
    // Each axis by itself; the division truncates toward zero.
    if (rect.right - rect.left > size.cx) {
        dest.left = (rect.left + rect.right - size.cx) / 2;
        dest.right = dest.left + size.cx;
    }
    if (rect.bottom - rect.top > size.cy) {
        dest.top = (rect.top + rect.bottom - size.cy) / 2;
        dest.bottom = dest.top + size.cy;
    }
    return Stretch(dc, dest, &bitmap);
}
