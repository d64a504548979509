// CDC: the device context wrapper (everything that needs no window class).
#include <afx.h>
#include <afxgdi.h>

#include "gdiimpl.h"
#include "handlemap.h"

using vmfc::HandleOf;
using vmfc::OutputOf;

namespace {

// A setting changed on the output DC is changed on the attribute DC too when
// the two differ; the answer (the previous value) comes from the attribute DC.
template <class R, class F>
R OnBoth(HDC hDC, HDC hAttribDC, R failed, F f)
{
    // The output DC goes first and the attribute DC last, so that the latter's answer overwrites
    // the former's. With one handle in both roles the first test skips, and f runs once; running
    // it twice would apply a relative change such as OffsetViewportOrg double and report the new
    // value as the previous one. The value of failed comes back when neither handle is set.
    R result = failed;
    if (hDC != NULL && hDC != hAttribDC)
        result = f(hDC);
    if (hAttribDC != NULL)
        result = f(hAttribDC);
    return result;
}

HGDIOBJ SelectOnBoth(HDC hDC, HDC hAttribDC, HGDIOBJ hObject)
{
    // Refusing NULL here means neither DC is touched, so the current selection stays as it was.
    if (hObject == NULL)
        return NULL;
    return OnBoth(hDC, hAttribDC, (HGDIOBJ)NULL, [hObject](HDC h) { return ::SelectObject(h, hObject); });
}

}  // namespace

// A CDC carries two handles: m_hDC receives the drawing, and m_hAttribDC answers most questions
// about settings and measurements. Attach makes them equal. SetAttribDC and SetOutputDC can part
// them, for instance to record into a metafile while measuring against a real device.
IMPLEMENT_DYNCREATE(CDC, CObject)

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_bPrinting(FALSE) {}

// Suits a DC made by CreateDC or CreateCompatibleDC. One obtained from GetDC or BeginPaint has to
// be detached before this runs, as the window DC classes do in their own destructors, because it
// is given back by other calls. A separate attribute DC is not deleted here and stays its owner's
// job.
CDC::~CDC()
{
    if (m_hDC != NULL)
        ::DeleteDC(Detach());
}

// Tests this first, so that it can be asked through a null pointer.
HDC CDC::GetSafeHdc() const
{
    return vmfc::IsNullObject(this) ? NULL : m_hDC;
}

// The wrapper comes from the calling thread's map, which has NewTempDC as its factory for
// temporaries. DeleteTempMap clears those away, so the pointer is for short use.
CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    if (hDC == NULL)
        return NULL;
    return static_cast<CDC*>(afxMapHDC(TRUE)->FromHandle(hDC));
}

void PASCAL CDC::DeleteTempMap()
{
    if (CHandleMap* pMap = afxMapHDC(FALSE))
        pMap->DeleteTemp();
}

// Takes over the handle, enters this object in the thread's map and uses the handle for both
// roles. NULL gives FALSE and changes nothing, so callers such as CreateDC and the window DC
// constructors can pass a system result without testing it.
BOOL CDC::Attach(HDC hDC)
{
    ASSERT(m_hDC == NULL);
    if (hDC == NULL)
        return FALSE;
    if (m_hDC != NULL)
        Detach();   // keep the map free of a handle this object no longer holds
    m_hDC = hDC;
    afxMapHDC(TRUE)->SetPermanent(m_hDC, this);
    // Without this step the getters and text measurements, which use m_hAttribDC, would run on a
    // NULL handle.
    SetAttribDC(m_hDC);
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    if (hDC != NULL) {
        if (CHandleMap* pMap = afxMapHDC(FALSE)) {
            // An entry that names another wrapper for the same handle is left in place.
            if (pMap->LookupPermanent(hDC) == this)
                pMap->RemoveHandle(hDC);
        }
    }
    // Both members are cleared, which is why the handle was copied at the top. The DC itself lives
    // on, and the caller has to delete or release it.
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

// Changes the query side alone. The handle is neither entered in the map nor owned: Detach forgets
// it without deleting it.
void CDC::SetAttribDC(HDC hDC)
{
    m_hAttribDC = hDC;
}

void CDC::SetOutputDC(HDC hDC)
{
    m_hDC = hDC;
}

void CDC::ReleaseAttribDC()
{
    m_hAttribDC = NULL;
}

void CDC::ReleaseOutputDC()
{
    m_hDC = NULL;
}

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData));
}

BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    // An information context answers queries about a device but cannot be drawn on.
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData));
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // Given a NULL DC, Windows makes a memory DC that matches the screen. The new DC starts with a
    // 1 by 1 monochrome bitmap, so select a bitmap of the wanted size before drawing.
    return Attach(::CreateCompatibleDC(OutputOf(pDC)));
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == NULL)
        return FALSE;
    // Detach is evaluated before the deletion, so the map forgets the handle while it is still
    // valid. Afterwards the object is empty and can be attached again.
    return ::DeleteDC(Detach());
}

int CDC::SaveDC()
{
    int nSaved = 0;
    if (m_hDC != NULL && m_hDC != m_hAttribDC && ::SaveDC(m_hDC) != 0)
        nSaved = -1;    // restore with RestoreDC(-1) on both
    if (m_hAttribDC != NULL)
        nSaved = ::SaveDC(m_hAttribDC);
    return nSaved;
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL bResult = TRUE;
    if (m_hDC != NULL && m_hDC != m_hAttribDC)
        bResult = ::RestoreDC(m_hDC, m_hAttribDC != NULL ? -1 : nSavedDC);
    if (m_hAttribDC != NULL)
        bResult = ::RestoreDC(m_hAttribDC, nSavedDC);
    return bResult;
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return ::GetDeviceCaps(m_hAttribDC, nIndex);
}

CPoint CDC::GetBrushOrg() const
{
    // These zeros are what the caller gets if the query fails, for example on an empty object. The
    // other getters for points and sizes work the same way.
    POINT pt = {0, 0};
    ::GetBrushOrgEx(m_hDC, &pt);
    return pt;
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    // The brush origin matters for painting, so it is set on the output DC alone. The returned
    // point is the previous origin.
    POINT pt = {0, 0};
    ::SetBrushOrgEx(m_hDC, x, y, &pt);
    return pt;
}

CPoint CDC::SetBrushOrg(POINT point)
{
    return SetBrushOrg(point.x, point.y);
}

/////////////////////////////////////////////////////////////////////////////
// Selection

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    // Returns the wrapper of the object selected before, or NULL if nothing was selected. Select
    // that one back before deleting the new object, because GDI objects must not be deleted while
    // a DC still holds them. The wrapper may be a temporary.
    return CGdiObject::FromHandle(SelectOnBoth(m_hDC, m_hAttribDC, HandleOf(pObject)));
}

CPen* CDC::SelectObject(CPen* pPen)
{
    // The upcast picks the CGdiObject overload; without it this function would call itself without
    // end. The downcast holds because GDI hands back the previous object of the same kind, here a
    // pen. The brush, font and bitmap versions follow the same pattern.
    return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pPen)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(pBrush)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(pFont)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return static_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(pBitmap)));
}

int CDC::SelectObject(CRgn* pRgn)
{
    // A region is copied into the DC's clipping region; the answer is the
    // region's type. A NULL region is an error here (SelectClipRgn(NULL)
    // removes the clipping instead).
    HGDIOBJ hRgn = HandleOf(pRgn);
    if (hRgn == NULL)
        return ERROR;
    // For a region, ::SelectObject returns a region type code in place of a handle. Going through
    // INT_PTR makes the narrowing from pointer size to int explicit.
    return (int)(INT_PTR)SelectOnBoth(m_hDC, m_hAttribDC, hRgn);
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    // Selecting a stock object also frees the caller's own pen or brush from the DC, so that it
    // can be deleted.
    return CGdiObject::FromHandle(SelectOnBoth(m_hDC, m_hAttribDC, ::GetStockObject(nIndex)));
}

CPen* CDC::GetCurrentPen() const
{
    return CPen::FromHandle((HPEN)::GetCurrentObject(m_hDC, OBJ_PEN));
}

CBrush* CDC::GetCurrentBrush() const
{
    return CBrush::FromHandle((HBRUSH)::GetCurrentObject(m_hDC, OBJ_BRUSH));
}

CPalette* CDC::GetCurrentPalette() const
{
    return CPalette::FromHandle((HPALETTE)::GetCurrentObject(m_hDC, OBJ_PAL));
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle((HFONT)::GetCurrentObject(m_hDC, OBJ_FONT));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle((HBITMAP)::GetCurrentObject(m_hDC, OBJ_BITMAP));
}

/////////////////////////////////////////////////////////////////////////////
// Colours and palettes

COLORREF CDC::GetNearestColor(COLORREF crColor) const
{
    return ::GetNearestColor(m_hAttribDC, crColor);
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    HPALETTE hPalette = (HPALETTE)HandleOf(pPalette);
    if (hPalette == NULL)
        return NULL;
    // Selecting changes no colours yet: RealizePalette has to follow before the entries are mapped
    // to the device.
    return CPalette::FromHandle(::SelectPalette(m_hDC, hPalette, bForceBackground));
}

UINT CDC::RealizePalette()
{
    return ::RealizePalette(m_hDC);
}

BOOL CDC::GdiFlush()
{
    // Acts on the calling thread's batch of GDI calls, not on this DC in particular.
    return ::GdiFlush();
}

/////////////////////////////////////////////////////////////////////////////
// Drawing attributes

COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
// These getters read the attribute DC, which agrees with the setters below: those also report the
// attribute DC's previous value when it is set.
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    // CLR_INVALID marks failure because 0 is a real colour, black.
    return OnBoth(m_hDC, m_hAttribDC, (COLORREF)CLR_INVALID, [=](HDC h) { return ::SetBkColor(h, crColor); });
}

int CDC::SetBkMode(int nBkMode)
{
    // Here and in the other mode setters 0 can mark failure, since the mode constants start at 1.
    return OnBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetBkMode(h, nBkMode); });
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    return OnBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetPolyFillMode(h, nPolyFillMode); });
}

int CDC::SetROP2(int nDrawMode)
{
    return OnBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetROP2(h, nDrawMode); });
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    return OnBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetStretchBltMode(h, nStretchMode); });
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return OnBoth(m_hDC, m_hAttribDC, (COLORREF)CLR_INVALID, [=](HDC h) { return ::SetTextColor(h, crColor); });
}

/////////////////////////////////////////////////////////////////////////////
// Mapping

int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

// With MM_ISOTROPIC or MM_ANISOTROPIC, call this before setting the extents. In the other modes
// Windows fixes the extents and ignores attempts to change them.
int CDC::SetMapMode(int nMapMode)
{
    return OnBoth(m_hDC, m_hAttribDC, 0, [=](HDC h) { return ::SetMapMode(h, nMapMode); });
}

CPoint CDC::GetViewportOrg() const
{
    POINT pt = {0, 0};
    ::GetViewportOrgEx(m_hAttribDC, &pt);
    return pt;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT pt = {0, 0};
    // The lambda captures pt by reference. When the DCs differ both calls write to it, the
    // attribute DC last, so the caller receives that DC's previous origin. The BOOL from OnBoth is
    // dropped, and the same scheme serves the other setters that return a point or a size.
    OnBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::SetViewportOrgEx(h, x, y, &pt); });
    return pt;
}

CPoint CDC::SetViewportOrg(POINT point)
{
    return SetViewportOrg(point.x, point.y);
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT pt = {0, 0};
    // A relative move that returns the old origin: offsetting (10, 10) by 5, 0 sets (15, 10) and
    // returns (10, 10).
    OnBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::OffsetViewportOrgEx(h, nWidth, nHeight, &pt); });
    return pt;
}

CSize CDC::GetViewportExt() const
{
    SIZE size = {0, 0};
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE size = {0, 0};
    // In MM_ISOTROPIC set the window extent first, because Windows adjusts the viewport extent to
    // keep both axes at the same scale.
    OnBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::SetViewportExtEx(h, cx, cy, &size); });
    return size;
}

CSize CDC::SetViewportExt(SIZE size)
{
    return SetViewportExt(size.cx, size.cy);
}

CPoint CDC::GetWindowOrg() const
{
    POINT pt = {0, 0};
    ::GetWindowOrgEx(m_hAttribDC, &pt);
    return pt;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT pt = {0, 0};
    OnBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::SetWindowOrgEx(h, x, y, &pt); });
    return pt;
}

CPoint CDC::SetWindowOrg(POINT point)
{
    return SetWindowOrg(point.x, point.y);
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    POINT pt = {0, 0};
    OnBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::OffsetWindowOrgEx(h, nWidth, nHeight, &pt); });
    return pt;
}

CSize CDC::GetWindowExt() const
{
    SIZE size = {0, 0};
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE size = {0, 0};
    OnBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::SetWindowExtEx(h, cx, cy, &size); });
    return size;
}

CSize CDC::SetWindowExt(SIZE size)
{
    return SetWindowExt(size.cx, size.cy);
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    if (lpPoints)
        ::DPtoLP(m_hAttribDC, lpPoints, nCount);
}

void CDC::DPtoLP(LPRECT lpRect) const
{
    // A RECT has the layout of two POINTs, top left and then bottom right, so it converts as an
    // array of 2. If the mapping mode has an upward y axis, top comes out greater than bottom; the
    // result is not normalised.
    if (lpRect)
        ::DPtoLP(m_hAttribDC, (LPPOINT)lpRect, 2);
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    if (lpPoints)
        ::LPtoDP(m_hAttribDC, lpPoints, nCount);
}

void CDC::LPtoDP(LPRECT lpRect) const
{
    if (lpRect)
        ::LPtoDP(m_hAttribDC, (LPPOINT)lpRect, 2);
}

// A size scales by the ratio of the extents and keeps its own sign (it is a
// distance, not a position: no origin, no axis flip).
void CDC::DPtoLP(LPSIZE lpSize) const
{
    if (lpSize == NULL)
        return;
    CSize sizeWnd = GetWindowExt(), sizeVpt = GetViewportExt();
    // Guards the divisions below, since MulDiv has no useful answer for a zero divisor.
    // GetViewportExt gives zeros when its query fails, and then the size is left as it came.
    if (sizeVpt.cx == 0 || sizeVpt.cy == 0)
        return;
    // With a window extent of 100 and a viewport extent of 200, a device width of 50 becomes 50 *
    // 100 / 200 = 25 logical units. MulDiv rounds and keeps the product in 64 bits; abs stops a
    // flipped axis from changing the sign.
    lpSize->cx = ::MulDiv(lpSize->cx, abs(sizeWnd.cx), abs(sizeVpt.cx));
    lpSize->cy = ::MulDiv(lpSize->cy, abs(sizeWnd.cy), abs(sizeVpt.cy));
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    if (lpSize == NULL)
        return;
    CSize sizeWnd = GetWindowExt(), sizeVpt = GetViewportExt();
    if (sizeWnd.cx == 0 || sizeWnd.cy == 0)
        return;
    // The inverse ratio: with the extents 100 and 200 again, 25 becomes 25 * 200 / 100 = 50.
    // Rounding means that a round trip need not return exactly the starting size.
    lpSize->cx = ::MulDiv(lpSize->cx, abs(sizeVpt.cx), abs(sizeWnd.cx));
    lpSize->cy = ::MulDiv(lpSize->cy, abs(sizeVpt.cy), abs(sizeWnd.cy));
}

/////////////////////////////////////////////////////////////////////////////
// Regions and clipping

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    HRGN hRgn = (HRGN)HandleOf(pRgn);
    HBRUSH hBrush = (HBRUSH)HandleOf(pBrush);
    return hRgn && hBrush ? ::FillRgn(m_hDC, hRgn, hBrush) : FALSE;
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    HRGN hRgn = (HRGN)HandleOf(pRgn);
    HBRUSH hBrush = (HBRUSH)HandleOf(pBrush);
    return hRgn && hBrush ? ::FrameRgn(m_hDC, hRgn, hBrush, nWidth, nHeight) : FALSE;
}

BOOL CDC::InvertRgn(CRgn* pRgn)
{
    HRGN hRgn = (HRGN)HandleOf(pRgn);
    return hRgn ? ::InvertRgn(m_hDC, hRgn) : FALSE;
}

BOOL CDC::PaintRgn(CRgn* pRgn)
{
    HRGN hRgn = (HRGN)HandleOf(pRgn);
    return hRgn ? ::PaintRgn(m_hDC, hRgn) : FALSE;
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    return lpRect ? ::GetClipBox(m_hDC, lpRect) : ERROR;
}

BOOL CDC::PtVisible(int x, int y) const
{
    return ::PtVisible(m_hDC, x, y);
}

BOOL CDC::PtVisible(POINT point) const
{
    return PtVisible(point.x, point.y);
}

BOOL CDC::RectVisible(LPCRECT lpRect) const
{
    return lpRect ? ::RectVisible(m_hDC, lpRect) : FALSE;
}

int CDC::SelectClipRgn(CRgn* pRgn)
{
    HRGN hRgn = (HRGN)HandleOf(pRgn);
    // A NULL region is passed on and removes the clipping. Otherwise GDI copies the region, so the
    // CRgn can be changed or deleted straight afterwards. Its coordinates are taken as device
    // units, unlike those of ExcludeClipRect and IntersectClipRect.
    return OnBoth(m_hDC, m_hAttribDC, ERROR, [=](HDC h) { return ::SelectClipRgn(h, hRgn); });
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    HRGN hRgn = (HRGN)HandleOf(pRgn);
    return OnBoth(m_hDC, m_hAttribDC, ERROR, [=](HDC h) { return ::ExtSelectClipRgn(h, hRgn, nMode); });
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    // Clipping is changed on both DCs to keep them in step. The result is the type of the new
    // clipping region, or ERROR.
    return OnBoth(m_hDC, m_hAttribDC, ERROR, [=](HDC h) { return ::ExcludeClipRect(h, x1, y1, x2, y2); });
}

int CDC::ExcludeClipRect(LPCRECT lpRect)
{
    if (lpRect == NULL)
        return ERROR;
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    return OnBoth(m_hDC, m_hAttribDC, ERROR, [=](HDC h) { return ::IntersectClipRect(h, x1, y1, x2, y2); });
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    if (lpRect == NULL)
        return ERROR;
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::OffsetClipRgn(int x, int y)
{
    return OnBoth(m_hDC, m_hAttribDC, ERROR, [=](HDC h) { return ::OffsetClipRgn(h, x, y); });
}

int CDC::OffsetClipRgn(SIZE size)
{
    return OffsetClipRgn(size.cx, size.cy);
}

/////////////////////////////////////////////////////////////////////////////
// Lines

CPoint CDC::GetCurrentPosition() const
{
    POINT pt = {0, 0};
    ::GetCurrentPositionEx(m_hAttribDC, &pt);
    return pt;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT pt = {0, 0};
    // Both DCs move, so that GetCurrentPosition, which asks the attribute DC, agrees with where
    // the next LineTo starts.
    OnBoth(m_hDC, m_hAttribDC, FALSE, [&](HDC h) { return ::MoveToEx(h, x, y, &pt); });
    return pt;
}

CPoint CDC::MoveTo(POINT point)
{
    return MoveTo(point.x, point.y);
}

BOOL CDC::LineTo(int x, int y)
{
    // The attribute DC's current position follows the output's.
    if (m_hAttribDC != NULL && m_hAttribDC != m_hDC)
        ::MoveToEx(m_hAttribDC, x, y, NULL);
    // The line stops just short of the end point, whose pixel is not drawn, yet that point becomes
    // the new current position.
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::LineTo(POINT point)
{
    return LineTo(point.x, point.y);
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    // The first four numbers bound the ellipse. The two points after them need not lie on the
    // curve: each sets a ray from the centre, and the arc runs between the places where the rays
    // cross the ellipse.
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    if (lpRect == NULL)
        return FALSE;
    return Arc(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    return lpPoints ? ::Polyline(m_hDC, lpPoints, nCount) : FALSE;
}

/////////////////////////////////////////////////////////////////////////////
// Simple drawing

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    HBRUSH hBrush = (HBRUSH)HandleOf(pBrush);
    // A missing rectangle or brush means that nothing is painted, and the void return does not
    // show it. The right and bottom edges are not filled.
    if (lpRect && hBrush)
        ::FillRect(m_hDC, lpRect, hBrush);
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    HBRUSH hBrush = (HBRUSH)HandleOf(pBrush);
    if (lpRect && hBrush)
        ::FrameRect(m_hDC, lpRect, hBrush);
}

void CDC::InvertRect(LPCRECT lpRect)
{
    // Inverting the same rectangle a second time restores the pixels.
    if (lpRect)
        ::InvertRect(m_hDC, lpRect);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    return hIcon ? ::DrawIcon(m_hDC, x, y, hIcon) : FALSE;
}

BOOL CDC::DrawIcon(POINT point, HICON hIcon)
{
    return DrawIcon(point.x, point.y, hIcon);
}

void CDC::DrawFocusRect(LPCRECT lpRect)
{
    // Drawn by XOR, so a second call with the same rectangle removes the focus mark.
    if (lpRect)
        ::DrawFocusRect(m_hDC, lpRect);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush)
{
    // Each overload adds the DST_ flag for its own kind of image, so callers pass just the DSS_
    // state flags. The brush is used with DSS_MONO.
    return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)hBitmap, 0, pt.x, pt.y, size.cx, size.cy,
                       nFlags | DST_BITMAP);
}

BOOL CDC::DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, (HBITMAP)HandleOf(pBitmap), nFlags, (HBRUSH)HandleOf(pBrush));
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush)
{
    return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)hIcon, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_ICON);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, hIcon, nFlags, (HBRUSH)HandleOf(pBrush));
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    HBRUSH hBrush)
{
    if (lpszText == NULL)
        return FALSE;
    // A length of 0 makes DrawState measure the string itself, which must then be null-terminated.
    // DST_PREFIXTEXT turns an ampersand into an underline for the next character, while DST_TEXT
    // draws it as it stands.
    return ::DrawState(m_hDC, hBrush, NULL, (LPARAM)lpszText, (WPARAM)nTextLen, pt.x, pt.y, size.cx, size.cy,
                       nFlags | (bPrefixText ? DST_PREFIXTEXT : DST_TEXT));
}

BOOL CDC::DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                    CBrush* pBrush)
{
    return DrawState(pt, size, lpszText, nFlags, bPrefixText, nTextLen, (HBRUSH)HandleOf(pBrush));
}

BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, HBRUSH hBrush)
{
    if (lpDrawProc == NULL)
        return FALSE;
    return ::DrawState(m_hDC, hBrush, lpDrawProc, lData, 0, pt.x, pt.y, size.cx, size.cy, nFlags | DST_COMPLEX);
}

BOOL CDC::DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush* pBrush)
{
    return DrawState(pt, size, lpDrawProc, lData, nFlags, (HBRUSH)HandleOf(pBrush));
}

/////////////////////////////////////////////////////////////////////////////
// Ellipses and polygons

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    if (lpRect == NULL)
        return FALSE;
    return Chord(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y, ptEnd.x,
                 ptEnd.y);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    return ::Ellipse(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Ellipse(LPCRECT lpRect)
{
    return lpRect ? Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    if (lpRect == NULL)
        return FALSE;
    return Pie(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    // Polygon closes the figure from the last point back to the first, so the first need not be
    // repeated as it would be for Polyline.
    return lpPoints ? ::Polygon(m_hDC, lpPoints, nCount) : FALSE;
}

BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount)
{
    return lpPoints && lpPolyCounts ? ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount) : FALSE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    return ::Rectangle(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return lpRect ? Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}

BOOL CDC::RoundRect(LPCRECT lpRect, POINT point)
{
    if (lpRect == NULL)
        return FALSE;
    return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
}

/////////////////////////////////////////////////////////////////////////////
// Bitmap transfers

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    // The source is not tested for NULL, because raster operations that read no source, such as
    // BLACKNESS, work without one.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, OutputOf(pSrcDC), xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, OutputOf(pSrcDC), xSrc, ySrc, nSrcWidth, nSrcHeight, dwRop);
}

BOOL CDC::MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, CBitmap& maskBitmap,
                  int xMask, int yMask, DWORD dwRop)
{
    return ::MaskBlt(m_hDC, x, y, nWidth, nHeight, OutputOf(pSrcDC), xSrc, ySrc, (HBITMAP)maskBitmap.m_hObject,
                     xMask, yMask, dwRop);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                         int nSrcWidth, int nSrcHeight, UINT clrTransparent)
{
    HDC hSrcDC = OutputOf(pSrcDC);
    // Unlike BitBlt, this transfer has no form that works without a source, so a missing one ends
    // here with FALSE.
    if (hSrcDC == NULL)
        return FALSE;
    return ::TransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, hSrcDC, xSrc, ySrc, nSrcWidth,
                            nSrcHeight, clrTransparent);
}

BOOL CDC::AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend)
{
    HDC hSrcDC = OutputOf(pSrcDC);
    if (hSrcDC == NULL)
        return FALSE;
    return ::AlphaBlend(m_hDC, xDest, yDest, nDestWidth, nDestHeight, hSrcDC, xSrc, ySrc, nSrcWidth, nSrcHeight,
                        blend);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    // A point outside the clipping region gives CLR_INVALID.
    return ::GetPixel(m_hDC, x, y);
}

COLORREF CDC::GetPixel(POINT point) const
{
    return GetPixel(point.x, point.y);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    return ::SetPixel(m_hDC, x, y, crColor);
}

COLORREF CDC::SetPixel(POINT point, COLORREF crColor)
{
    return SetPixel(point.x, point.y, crColor);
}

BOOL CDC::SetPixelV(int x, int y, COLORREF crColor)
{
    return ::SetPixelV(m_hDC, x, y, crColor);
}

BOOL CDC::SetPixelV(POINT point, COLORREF crColor)
{
    return SetPixelV(point.x, point.y, crColor);
}

/////////////////////////////////////////////////////////////////////////////
// Text

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    if (lpszString == NULL)
        return FALSE;
    return ::TextOut(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    return TextOut(x, y, (LPCTSTR)str, str.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     LPINT lpDxWidths)
{
    // A NULL string is allowed, since ETO_OPAQUE alone can fill lpRect. The count is then forced
    // to 0, so that GDI does not try to read characters through the null pointer.
    return ::ExtTextOut(m_hDC, x, y, nOptions, lpRect, lpszString, lpszString ? nCount : 0, lpDxWidths);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths)
{
    return ExtTextOut(x, y, nOptions, lpRect, (LPCTSTR)str, (UINT)str.GetLength(), lpDxWidths);
}

CSize CDC::TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                         LPINT lpnTabStopPositions, int nTabOrigin)
{
    if (lpszString == NULL)
        return CSize(0, 0);
    LONG extent = ::TabbedTextOut(m_hDC, x, y, lpszString, nCount, nTabPositions, lpnTabStopPositions,
                                  nTabOrigin);
    // The result packs the height in the high word and the width in the low word: 0x00100050 means
    // 80 wide and 16 high. Neither can exceed 65535.
    return CSize(LOWORD(extent), HIWORD(extent));
}

CSize CDC::TabbedTextOut(int x, int y, const CString& str, int nTabPositions, LPINT lpnTabStopPositions,
                         int nTabOrigin)
{
    return TabbedTextOut(x, y, (LPCTSTR)str, str.GetLength(), nTabPositions, lpnTabStopPositions, nTabOrigin);
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (lpszString == NULL || lpRect == NULL)
        return 0;
    // The rectangle is not const because DT_CALCRECT writes the measured size into it and draws
    // nothing.
    return ::DrawText(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText((LPCTSTR)str, str.GetLength(), lpRect, nFormat);
}

int CDC::DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams)
{
    if (lpszString == NULL || lpRect == NULL)
        return 0;
    return ::DrawTextEx(m_hDC, lpszString, nCount, lpRect, nFormat, lpDTParams);
}

int CDC::DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams)
{
    // DT_MODIFYSTRING would write into the string's buffer: drop it for a
    // constant string.
    return DrawTextEx(const_cast<LPTSTR>((LPCTSTR)str), str.GetLength(), lpRect, nFormat & ~DT_MODIFYSTRING,
                      lpDTParams);
}

// Measures with the font of the attribute DC, which can differ from what the output DC would give
// when the two are separate. GetOutputTextExtent makes the same measurement on the output DC.
// Nothing is drawn, and a NULL string has size zero.
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = {0, 0};
    if (lpszString)
        ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent((LPCTSTR)str, str.GetLength());
}

CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const
{
    SIZE size = {0, 0};
    if (lpszString)
        ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
    return size;
}

CSize CDC::GetOutputTextExtent(const CString& str) const
{
    return GetOutputTextExtent((LPCTSTR)str, str.GetLength());
}

CSize CDC::GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const
{
    if (lpszString == NULL)
        return CSize(0, 0);
    DWORD extent = ::GetTabbedTextExtent(m_hAttribDC, lpszString, nCount, nTabPositions, lpnTabStopPositions);
    return CSize(LOWORD(extent), HIWORD(extent));
}

CSize CDC::GetTabbedTextExtent(const CString& str, int nTabPositions, LPINT lpnTabStopPositions) const
{
    return GetTabbedTextExtent((LPCTSTR)str, str.GetLength(), nTabPositions, lpnTabStopPositions);
}

UINT CDC::GetTextAlign() const
{
    return ::GetTextAlign(m_hAttribDC);
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    // GDI_ERROR marks failure because 0 is a valid alignment, TA_LEFT with TA_TOP.
    return OnBoth(m_hDC, m_hAttribDC, (UINT)GDI_ERROR, [=](HDC h) { return ::SetTextAlign(h, nFlags); });
}

int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const
{
    return ::GetTextFace(m_hAttribDC, nCount, lpszFacename);
}

int CDC::GetTextFace(CString& rString) const
{
    // LF_FACESIZE counts the terminator. The buffer starts zeroed, so if the query fails rString
    // becomes empty instead of receiving stray characters.
    TCHAR szFace[LF_FACESIZE] = {0};
    int nResult = ::GetTextFace(m_hAttribDC, LF_FACESIZE, szFace);
    rString = szFace;
    return nResult;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return lpMetrics ? ::GetTextMetrics(m_hAttribDC, lpMetrics) : FALSE;
}

BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    return lpMetrics ? ::GetTextMetrics(m_hDC, lpMetrics) : FALSE;
}

int CDC::GetTextCharacterExtra() const
{
    return ::GetTextCharacterExtra(m_hAttribDC);
}

int CDC::SetTextCharacterExtra(int nCharExtra)
{
    // A previous spacing of 0 is ordinary, so it cannot mark failure; this is the value
    // ::SetTextCharacterExtra itself returns on error.
    return OnBoth(m_hDC, m_hAttribDC, (int)0x80000000, [=](HDC h) { return ::SetTextCharacterExtra(h, nCharExtra); });
}

BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
{
    // The buffer needs nLastChar - nFirstChar + 1 elements: characters 65 to 90 take 26.
    return lpBuffer ? ::GetCharWidth(m_hAttribDC, nFirstChar, nLastChar, lpBuffer) : FALSE;
}

/////////////////////////////////////////////////////////////////////////////
// Frames and platform controls

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // As with MFC: the background colour stays changed afterwards.
    if (lpRect == NULL)
        return;
    ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    // Turns a size into far edges that are themselves not filled: x of 10 with cx of 5 gives right
    // = 15, covering pixels 10 to 14.
    RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    if (lpRect)
        Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
                   clrTopLeft, clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // Top and left lines stop one pixel short of the far corners, which
    // belong to the bottom and right lines.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // For x 10, y 20, cx 5, cy 4 the top line covers x 10 to 13 and the left line y 20 to 22. This
    // line then fills x 14 over the full height, y 20 to 23, and the next fills y 23 over x 10 to
    // 14. Their shared corner is painted twice in the same colour.
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags)
{
    // The rectangle is not const because BF_ADJUST shrinks it to the area left inside the edge.
    return lpRect ? ::DrawEdge(m_hDC, lpRect, nEdge, nFlags) : FALSE;
}

BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState)
{
    return lpRect ? ::DrawFrameControl(m_hDC, lpRect, nType, nState) : FALSE;
}
