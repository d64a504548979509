// GDI object wrappers and the per-thread maps of HDC and HGDIOBJ handles.
#include <afx.h>
#include <afxgdi.h>

#include "gdiimpl.h"
#include "handlemap.h"

/////////////////////////////////////////////////////////////////////////////
// Handle maps

namespace {

// A temporary wrapper gets the class that matches the object's type, so that
// IsKindOf and the typed FromHandle functions agree with the handle.
CObject* NewTempGdiObject(HANDLE h)
{
    CGdiObject* p;
    // The typed FromHandle functions downcast with static_cast and no check, so the class chosen
    // here must match the kind of the handle. Both pen kinds map to CPen. A kind without a case,
    // or the 0 that GetObjectType gives for an invalid handle, gets a plain CGdiObject.
    switch (::GetObjectType((HGDIOBJ)h)) {
    case OBJ_PEN:
    case OBJ_EXTPEN: p = new CPen; break;
    case OBJ_BRUSH: p = new CBrush; break;
    case OBJ_FONT: p = new CFont; break;
    case OBJ_BITMAP: p = new CBitmap; break;
    case OBJ_PAL: p = new CPalette; break;
    case OBJ_REGION: p = new CRgn; break;
    default: p = new CGdiObject; break;
    }
    // The handle is stored directly instead of through Attach, which would enter this wrapper in
    // the map as a permanent one.
    p->m_hObject = (HGDIOBJ)h;
    return p;
}

void DeleteTempGdiObject(CObject* pObject)
{
    CGdiObject* p = static_cast<CGdiObject*>(pObject);
    p->m_hObject = NULL;    // a temporary never deletes its handle
    delete p;
}

CObject* NewTempDC(HANDLE h)
{
    CDC* p = new CDC;
    p->m_hDC = (HDC)h;
    // Both members start out equal, as after CDC::Attach, so the paired setters of CDC touch this
    // DC just once.
    p->m_hAttribDC = (HDC)h;
    return p;
}

void DeleteTempDC(CObject* pObject)
{
    CDC* p = static_cast<CDC*>(pObject);
    // The destructor of CDC deletes a DC it still holds, so the borrowed handle has to be cleared
    // before the delete.
    p->m_hDC = NULL;
    p->m_hAttribDC = NULL;
    delete p;
}

// Each thread has its own pair of maps, made on first need. Attaching a handle enters the wrapper
// in the map of the calling thread alone, so the maps need no locking between threads but do not
// see each other's entries.
thread_local CHandleMap* t_mapHDC = NULL;
thread_local CHandleMap* t_mapHGDIOBJ = NULL;

// Takes the slot by reference, so that one body serves both maps and fills the thread-local
// pointer itself. With bCreate FALSE the result can be NULL, which lets cleanup code ask for a map
// without bringing one into being. The two function pointers matter only on the call that creates
// the map.
CHandleMap* GetMap(CHandleMap*& slot, BOOL bCreate, CHandleMap::PFNCREATE pfnCreate,
                   CHandleMap::PFNDELETETEMP pfnDelete)
{
    if (slot == NULL && bCreate) {
        slot = new CHandleMap(pfnCreate, pfnDelete);
        AfxRegisterTempMap(slot);
    }
    return slot;
}

}  // namespace

CHandleMap* AFXAPI afxMapHDC(BOOL bCreate)
{
    return GetMap(t_mapHDC, bCreate, &NewTempDC, &DeleteTempDC);
}

CHandleMap* AFXAPI afxMapHGDIOBJ(BOOL bCreate)
{
    return GetMap(t_mapHGDIOBJ, bCreate, &NewTempGdiObject, &DeleteTempGdiObject);
}

/////////////////////////////////////////////////////////////////////////////
// CGdiObject

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

CGdiObject::CGdiObject() : m_hObject(NULL) {}

// The wrapper owns its handle: destroying it destroys the GDI object, unless Detach took the
// handle away first. The derived classes have empty destructors and rely on this one.
CGdiObject::~CGdiObject()
{
    DeleteObject();
}

// Meant to be callable through a null pointer, hence the test of this before the member is read.
HGDIOBJ CGdiObject::GetSafeHandle() const
{
    return vmfc::IsNullObject(this) ? NULL : m_hObject;
}

// A NULL handle is answered before a map gets created. Otherwise the thread's map supplies the
// wrapper, with NewTempGdiObject as its factory for temporaries. DeleteTempMap clears those away,
// so a caller should not keep the pointer for long.
CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    if (hObject == NULL)
        return NULL;
    return static_cast<CGdiObject*>(afxMapHGDIOBJ(TRUE)->FromHandle(hObject));
}

void PASCAL CGdiObject::DeleteTempMap()
{
    if (CHandleMap* pMap = afxMapHGDIOBJ(FALSE))
        pMap->DeleteTemp();
}

// Takes over the handle and enters this object in the thread's map under it. The Create functions
// pass their GDI result straight in: a NULL from a failed call makes them return FALSE and leaves
// the object as it was. The object is expected to be empty beforehand, so call DeleteObject before
// reusing it.
BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    ASSERT(m_hObject == NULL);
    if (hObject == NULL)
        return FALSE;
    if (m_hObject != NULL)
        Detach();   // keep the map free of a handle this object no longer holds
    m_hObject = hObject;
    afxMapHGDIOBJ(TRUE)->SetPermanent(m_hObject, this);
    return TRUE;
}

// Gives up ownership without destroying anything: the caller becomes responsible for the returned
// handle, which is NULL if the object was empty.
HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != NULL) {
        if (CHandleMap* pMap = afxMapHGDIOBJ(FALSE)) {
            // Only this object's own entry goes: a temporary of the same
            // handle (made before the Attach) stays for its holders.
            if (pMap->LookupPermanent(hObject) == this)
                pMap->RemoveHandle(hObject);
        }
    }
    m_hObject = NULL;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == NULL)
        return FALSE;
    // Detach runs first, as the argument, so the map entry is gone and the member is NULL before
    // GDI destroys the object. Windows may hand out the same handle value again, and a stale entry
    // would then name the wrong wrapper. The object ends up empty even if the deletion fails.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    return m_hObject ? ::GetObject(m_hObject, nCount, lpObject) : 0;
}

UINT CGdiObject::GetObjectType() const
{
    return m_hObject ? (UINT)::GetObjectType(m_hObject) : 0;
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    // Stock objects belong to the system, and the ::DeleteObject that the destructor later issues
    // does them no harm.
    return Attach(::GetStockObject(nIndex));
}

BOOL CGdiObject::UnrealizeObject()
{
    return m_hObject ? ::UnrealizeObject(m_hObject) : FALSE;
}

/////////////////////////////////////////////////////////////////////////////
// CPen

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen* PASCAL CPen::FromHandle(HPEN hPen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(hPen));
}

CPen::CPen() {}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    // A constructor cannot report failure: if the pen cannot be made, the object stays empty and
    // GetSafeHandle returns NULL.
    CreatePen(nPenStyle, nWidth, crColor);
}

CPen::CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount, const DWORD* lpStyle)
{
    CreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle);
}

CPen::~CPen() {}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount, const DWORD* lpStyle)
{
    if (pLogBrush == NULL)
        return FALSE;
    return Attach(::ExtCreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle));
}

BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen)
{
    return lpLogPen ? Attach(::CreatePenIndirect(lpLogPen)) : FALSE;
}

int CPen::GetLogPen(LOGPEN* pLogPen)
{
    return GetObject(sizeof(LOGPEN), pLogPen);
}

int CPen::GetExtLogPen(EXTLOGPEN* pLogPen)
{
    return GetObject(sizeof(EXTLOGPEN), pLogPen);
}

/////////////////////////////////////////////////////////////////////////////
// CBrush

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}

CBrush::CBrush() {}

CBrush::CBrush(COLORREF crColor)
{
    CreateSolidBrush(crColor);
}

CBrush::CBrush(int nIndex, COLORREF crColor)
{
    CreateHatchBrush(nIndex, crColor);
}

CBrush::CBrush(CBitmap* pBitmap)
{
    CreatePatternBrush(pBitmap);
}

CBrush::~CBrush() {}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    return Attach(::CreateSolidBrush(crColor));
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    return Attach(::CreateHatchBrush(nIndex, crColor));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush)
{
    return lpLogBrush ? Attach(::CreateBrushIndirect(lpLogBrush)) : FALSE;
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    // The brush does not take over the bitmap, which stays the caller's to delete.
    HBITMAP hBitmap = (HBITMAP)vmfc::HandleOf(pBitmap);
    return hBitmap ? Attach(::CreatePatternBrush(hBitmap)) : FALSE;
}

BOOL CBrush::CreateDIBPatternBrush(HGLOBAL hPackedDIB, UINT nUsage)
{
    if (hPackedDIB == NULL)
        return FALSE;
    const void* lpPackedDIB = ::GlobalLock(hPackedDIB);
    if (lpPackedDIB == NULL)
        return FALSE;
    // The brush must be created while the memory is locked, because the pointer is good only until
    // GlobalUnlock. Keeping the result in a variable lets the unlock happen after a failure too.
    // The memory block still belongs to the caller.
    BOOL bResult = Attach(::CreateDIBPatternBrushPt(lpPackedDIB, nUsage));
    ::GlobalUnlock(hPackedDIB);
    return bResult;
}

BOOL CBrush::CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage)
{
    return lpPackedDIB ? Attach(::CreateDIBPatternBrushPt(lpPackedDIB, nUsage)) : FALSE;
}

BOOL CBrush::CreateSysColorBrush(int nIndex)
{
    // The system owns its colour brushes; deleting one later is harmless.
    return Attach(::GetSysColorBrush(nIndex));
}

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush)
{
    return GetObject(sizeof(LOGBRUSH), pLogBrush);
}

/////////////////////////////////////////////////////////////////////////////
// CFont

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont* PASCAL CFont::FromHandle(HFONT hFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(hFont));
}

CFont::CFont() {}

CFont::~CFont() {}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    return lpLogFont ? Attach(::CreateFontIndirect(lpLogFont)) : FALSE;
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                               cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily,
                               lpszFacename));
}

// Builds a LOGFONT whose lfHeight holds tenths of a point for the moment, the unit
// CreatePointFontIndirect expects: 120 asks for a 12 point font. The zeroed fields leave width,
// weight and the rest at their defaults.
BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT logFont;
    memset(&logFont, 0, sizeof(logFont));
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    // A longer name is cut to LF_FACESIZE - 1 characters plus the terminator.
    if (lpszFaceName)
        lstrcpyn(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreatePointFontIndirect(&logFont, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    if (lpLogFont == NULL)
        return FALSE;
    // Resolution and mapping are read from the attribute DC. Without one the screen's DC steps in,
    // and hScreenDC records that it was borrowed and has to be released.
    HDC hDC = pDC ? pDC->m_hAttribDC : NULL;
    HDC hScreenDC = NULL;
    if (hDC == NULL)
        hDC = hScreenDC = ::GetDC(NULL);

    // Tenths of a point to device pixels, then to the DC's logical units.
    LOGFONT logFont = *lpLogFont;
    // 720 is 72 points per inch times ten. A height of 120 at 96 dots per inch gives 96 * 120 /
    // 720 = 16 pixels. MulDiv holds the product in 64 bits and rounds the quotient.
    POINT pt = {0, ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), logFont.lfHeight, 720)};
    // Converting the origin as well and subtracting it cancels any window or viewport offset,
    // leaving a pure distance.
    POINT ptOrg = {0, 0};
    ::DPtoLP(hDC, &pt, 1);
    ::DPtoLP(hDC, &ptOrg, 1);
    // abs drops the sign that a mapping mode with an upward y axis brings in. The minus then asks
    // the font mapper for a character height instead of a cell height: the 16 pixels above become
    // -16 in MM_TEXT.
    logFont.lfHeight = -abs(pt.y - ptOrg.y);

    if (hScreenDC)
        ::ReleaseDC(NULL, hScreenDC);
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* pLogFont)
{
    return GetObject(sizeof(LOGFONT), pLogFont);
}

/////////////////////////////////////////////////////////////////////////////
// CBitmap

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}

CBitmap::CBitmap() {}

CBitmap::~CBitmap() {}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    if (lpszResourceName == NULL)
        return FALSE;
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    return Attach(::LoadBitmap(hInst, lpszResourceName));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    // MAKEINTRESOURCE packs the number into a pointer value, so the NULL test in the other
    // overload rejects an ID of 0.
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CBitmap::LoadOEMBitmap(UINT nIDBitmap)
{
    return Attach(::LoadBitmap(NULL, MAKEINTRESOURCE(nIDBitmap)));
}

BOOL CBitmap::LoadMappedBitmap(UINT nIDBitmap, UINT nFlags, LPCOLORMAP lpColorMap, int nMapSize)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDBitmap), RT_BITMAP);
    return Attach(::CreateMappedBitmap(hInst, (INT_PTR)nIDBitmap, (UINT)nFlags, lpColorMap, nMapSize));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap)
{
    return lpBitmap ? Attach(::CreateBitmapIndirect(lpBitmap)) : FALSE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // The bitmap takes its colour format from this DC. A fresh memory DC has a monochrome bitmap
    // selected, so pass the window's DC to get a colour bitmap.
    HDC hDC = vmfc::OutputOf(pDC);
    return hDC ? Attach(::CreateCompatibleBitmap(hDC, nWidth, nHeight)) : FALSE;
}

BOOL CBitmap::CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight)
{
    HDC hDC = vmfc::OutputOf(pDC);
    return hDC ? Attach(::CreateDiscardableBitmap(hDC, nWidth, nHeight)) : FALSE;
}

int CBitmap::GetBitmap(BITMAP* pBitMap)
{
    return GetObject(sizeof(BITMAP), pBitMap);
}

DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits)
{
    return m_hObject ? ::SetBitmapBits((HBITMAP)m_hObject, dwCount, lpBits) : 0;
}

DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const
{
    return m_hObject ? ::GetBitmapBits((HBITMAP)m_hObject, dwCount, lpBits) : 0;
}

CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight)
{
    SIZE size = {0, 0};
    if (m_hObject)
        ::SetBitmapDimensionEx((HBITMAP)m_hObject, nWidth, nHeight, &size);
    return size;
}

CSize CBitmap::GetBitmapDimension() const
{
    SIZE size = {0, 0};
    if (m_hObject)
        ::GetBitmapDimensionEx((HBITMAP)m_hObject, &size);
    return size;
}

/////////////////////////////////////////////////////////////////////////////
// CPalette

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

CPalette* PASCAL CPalette::FromHandle(HPALETTE hPalette)
{
    return static_cast<CPalette*>(CGdiObject::FromHandle(hPalette));
}

CPalette::CPalette() {}

CPalette::~CPalette() {}

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette)
{
    return lpLogPalette ? Attach(::CreatePalette(lpLogPalette)) : FALSE;
}

BOOL CPalette::CreateHalftonePalette(CDC* pDC)
{
    HDC hDC = vmfc::OutputOf(pDC);
    return hDC ? Attach(::CreateHalftonePalette(hDC)) : FALSE;
}

int CPalette::GetEntryCount()
{
    // For a palette GetObject stores just a WORD with the number of entries. The initial zero is
    // the answer for an empty object.
    WORD nEntries = 0;
    GetObject(sizeof(WORD), &nEntries);
    return nEntries;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const
{
    return m_hObject ? ::GetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors) : 0;
}

UINT CPalette::SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors)
{
    return m_hObject ? ::SetPaletteEntries((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors) : 0;
}

void CPalette::AnimatePalette(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors)
{
    if (m_hObject)
        ::AnimatePalette((HPALETTE)m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const
{
    // Without a palette the answer is CLR_INVALID, because 0 is a usable palette index.
    return m_hObject ? ::GetNearestPaletteIndex((HPALETTE)m_hObject, crColor) : CLR_INVALID;
}

BOOL CPalette::ResizePalette(UINT nNumEntries)
{
    return m_hObject ? ::ResizePalette((HPALETTE)m_hObject, nNumEntries) : FALSE;
}

/////////////////////////////////////////////////////////////////////////////
// CRgn

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CRgn* PASCAL CRgn::FromHandle(HRGN hRgn)
{
    return static_cast<CRgn*>(CGdiObject::FromHandle(hRgn));
}

CRgn::CRgn() {}

CRgn::~CRgn() {}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    // The right and bottom edges are left out: 0, 0, 10, 10 covers pixels 0 to 9 in each
    // direction.
    return Attach(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect)
{
    return lpRect ? Attach(::CreateRectRgnIndirect(lpRect)) : FALSE;
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return Attach(::CreateEllipticRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect)
{
    return lpRect ? Attach(::CreateEllipticRgnIndirect(lpRect)) : FALSE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode)
{
    return lpPoints ? Attach(::CreatePolygonRgn(lpPoints, nCount, nMode)) : FALSE;
}

// lpPoints holds the vertices of the polygons one after another, and lpPolyCounts says how many
// belong to each: counts of 3 and 4 need 7 points.
BOOL CRgn::CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount, int nPolyFillMode)
{
    if (lpPoints == NULL || lpPolyCounts == NULL)
        return FALSE;
    return Attach(::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode));
}

BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}

BOOL CRgn::CreateFromPath(CDC* pDC)
{
    HDC hDC = vmfc::OutputOf(pDC);
    return hDC ? Attach(::PathToRegion(hDC)) : FALSE;
}

BOOL CRgn::CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData)
{
    return pRgnData ? Attach(::ExtCreateRegion(lpXForm, nCount, pRgnData)) : FALSE;
}

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2)
{
    if (m_hObject)
        ::SetRectRgn((HRGN)m_hObject, x1, y1, x2, y2);
}

void CRgn::SetRectRgn(LPCRECT lpRect)
{
    if (lpRect)
        SetRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// This region receives the result and must already exist, since ::CombineRgn replaces the contents
// of a region and does not create one. Call CreateRectRgn first, even with an empty rectangle.
int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    if (m_hObject == NULL)
        return ERROR;
    return ::CombineRgn((HRGN)m_hObject, (HRGN)vmfc::HandleOf(pRgn1), (HRGN)vmfc::HandleOf(pRgn2),
                        nCombineMode);
}

int CRgn::CopyRgn(const CRgn* pRgnSrc)
{
    HRGN hSrc = (HRGN)vmfc::HandleOf(pRgnSrc);
    if (m_hObject == NULL || hSrc == NULL)
        return ERROR;
    return ::CombineRgn((HRGN)m_hObject, hSrc, NULL, RGN_COPY);
}

BOOL CRgn::EqualRgn(const CRgn* pRgn) const
{
    HRGN hOther = (HRGN)vmfc::HandleOf(pRgn);
    if (m_hObject == NULL || hOther == NULL)
        return FALSE;
    return ::EqualRgn((HRGN)m_hObject, hOther);
}

int CRgn::OffsetRgn(int x, int y)
{
    return m_hObject ? ::OffsetRgn((HRGN)m_hObject, x, y) : ERROR;
}

int CRgn::OffsetRgn(POINT point)
{
    return OffsetRgn(point.x, point.y);
}

int CRgn::GetRgnBox(LPRECT lpRect) const
{
    if (m_hObject == NULL || lpRect == NULL)
        return ERROR;
    return ::GetRgnBox((HRGN)m_hObject, lpRect);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return m_hObject ? ::PtInRegion((HRGN)m_hObject, x, y) : FALSE;
}

BOOL CRgn::PtInRegion(POINT point) const
{
    return PtInRegion(point.x, point.y);
}

BOOL CRgn::RectInRegion(LPCRECT lpRect) const
{
    if (m_hObject == NULL || lpRect == NULL)
        return FALSE;
    return ::RectInRegion((HRGN)m_hObject, lpRect);
}

// With a NULL buffer the result is the number of bytes needed, so a caller can ask first,
// allocate, and call again.
int CRgn::GetRegionData(LPRGNDATA lpRgnData, int nCount) const
{
    return m_hObject ? (int)::GetRegionData((HRGN)m_hObject, nCount, lpRgnData) : 0;
}
