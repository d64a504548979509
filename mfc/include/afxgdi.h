// afxgdi.h - device contexts and GDI objects of the class layer.
//
//   CGdiObject   base of every GDI object wrapper (handle, permanent/temporary map)
//   CPen         HPEN
//   CBrush       HBRUSH
//   CFont        HFONT
//   CBitmap      HBITMAP
//   CPalette     HPALETTE
//   CRgn         HRGN
//   CDC          HDC (output DC m_hDC and attribute DC m_hAttribDC)
//   CPaintDC     BeginPaint/EndPaint scope
//   CClientDC    GetDC/ReleaseDC scope
//   CWindowDC    GetWindowDC/ReleaseDC scope
//
// A wrapper owns the handle it holds: the destructor deletes it. Attach makes
// the wrapper the permanent object of its handle (FromHandle answers it);
// Detach gives the handle back without deleting it. FromHandle of a handle
// without a permanent object answers a temporary wrapper that lives until the
// thread's temporary maps are emptied at idle time (AfxDeleteTempMaps); a
// temporary never deletes its handle.
#pragma once

#include <afx.h>
#include <commctrl.h>     // COLORMAP, CreateMappedBitmap

// Pairs GDI handles with C++ objects: CGdiObject carries the handle of a drawing tool, and CDC
// carries the device context that tools are selected into. A tool is constructed empty and filled
// by a Create or Load call, or filled by its constructor; it then goes through CDC::SelectObject
// and shapes the drawing calls that follow. Select the previous object back before the tool is
// destroyed, because GDI does not delete a pen or brush still selected in a DC. CPaintDC,
// CClientDC and CWindowDC tie a window's DC to a C++ scope. The classes named here appear as
// pointers in the tools' signatures before their definitions.
class CWnd;
class CDC;
class CBitmap;

/////////////////////////////////////////////////////////////////////////////
// CGdiObject

class AFX_VMFC_API CGdiObject : public CObject
{
    DECLARE_DYNCREATE(CGdiObject)
public:
    // One untyped slot serves every derived class, and conversions such as operator HPEN only cast
    // it back. A brush handle attached to a CPen therefore compiles and comes out as an HPEN.
    HGDIOBJ m_hObject;

    CGdiObject();
    virtual ~CGdiObject();

    operator HGDIOBJ() const { return GetSafeHandle(); }
    HGDIOBJ GetSafeHandle() const;

    // As a temporary wrapper goes stale at idle time, keep the handle across messages, not the
    // pointer. Derived classes hide this function with a typed one.
    static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
    static void PASCAL DeleteTempMap();

    // After a successful Attach the destructor deletes the handle, so call Detach first when
    // somebody else still owns it.
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();

    BOOL DeleteObject();

    // nCount is in bytes. GDI answers the number of bytes stored, or the size needed when the
    // buffer is NULL, which matters for variable-length data such as a pen with a long user style.
    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int nIndex);
    // For a palette, this makes the next RealizePalette map it afresh as if it had never been
    // realized.
    BOOL UnrealizeObject();

    // Equality compares handle values, not attributes: two pens created alike differ, while two
    // wrappers of one handle, or two empty wrappers, are equal.
    BOOL operator==(const CGdiObject& obj) const { return obj.m_hObject == m_hObject; }
    BOOL operator!=(const CGdiObject& obj) const { return obj.m_hObject != m_hObject; }

private:
    // Copying is private because two wrappers holding one handle would both delete it; pass
    // objects by pointer or reference.
    CGdiObject(const CGdiObject&);
    void operator=(const CGdiObject&);
};

/////////////////////////////////////////////////////////////////////////////
// CPen

class AFX_VMFC_API CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    static CPen* PASCAL FromHandle(HPEN hPen);

    CPen();
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0, const DWORD* lpStyle = NULL);

    // nWidth is in logical units, and 0 gives one pixel in any mapping mode. GDI draws dashed and
    // dotted styles only at one pixel or less: PS_DASH with width 3 comes out solid.
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    // lpStyle is read for PS_USERSTYLE and alternates dash and gap lengths, so {6, 2} with
    // nStyleCount 2 gives dashes of 6 and gaps of 2. A cosmetic pen must have width 1.
    BOOL CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
                   const DWORD* lpStyle = NULL);
    BOOL CreatePenIndirect(LPLOGPEN lpLogPen);

    operator HPEN() const { return (HPEN)GetSafeHandle(); }
    int GetLogPen(LOGPEN* pLogPen);
    int GetExtLogPen(EXTLOGPEN* pLogPen);

    virtual ~CPen();
};

/////////////////////////////////////////////////////////////////////////////
// CBrush

class AFX_VMFC_API CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    static CBrush* PASCAL FromHandle(HBRUSH hBrush);

    CBrush();
    // The argument should have type COLORREF, as RGB(0, 0, 0) does; a bare literal 0 would be
    // ambiguous with the CBitmap* constructor.
    explicit CBrush(COLORREF crColor);          // solid
    CBrush(int nIndex, COLORREF crColor);       // hatched
    explicit CBrush(CBitmap* pBitmap);          // pattern

    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
    // Deleting the brush does not delete the bitmap, which keeps its own owner and lifetime.
    BOOL CreatePatternBrush(CBitmap* pBitmap);
    // HGLOBAL is itself a void*, so a non-const pointer to a packed DIB picks this overload. Cast
    // it to const void* to reach the one that takes the data directly.
    BOOL CreateDIBPatternBrush(HGLOBAL hPackedDIB, UINT nUsage);
    BOOL CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage);
    BOOL CreateSysColorBrush(int nIndex);

    operator HBRUSH() const { return (HBRUSH)GetSafeHandle(); }
    int GetLogBrush(LOGBRUSH* pLogBrush);

    virtual ~CBrush();
};

/////////////////////////////////////////////////////////////////////////////
// CFont

class AFX_VMFC_API CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    static CFont* PASCAL FromHandle(HFONT hFont);

    CFont();

    // A negative lfHeight asks for character height, a positive one for cell height. Creation
    // succeeds even for a face that is not installed, since GDI picks the nearest match at
    // selection; CDC::GetTextFace tells which face was chosen.
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
    // nPointSize and lfHeight in tenths of a point, converted to the logical
    // units of pDC (the screen when NULL).
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = NULL);
    // Here lfHeight is read in tenths of a point: 120 means 12 points, which at 96 pixels per inch
    // is 120 * 96 / 720 = 16 pixels.
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = NULL);

    operator HFONT() const { return (HFONT)GetSafeHandle(); }
    int GetLogFont(LOGFONT* pLogFont);

    virtual ~CFont();
};

/////////////////////////////////////////////////////////////////////////////
// CBitmap

class AFX_VMFC_API CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    static CBitmap* PASCAL FromHandle(HBITMAP hBitmap);

    CBitmap();

    // Resources are looked up with AfxFindResourceHandle(name, RT_BITMAP).
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadOEMBitmap(UINT nIDBitmap);
    // nMapSize counts the entries of lpColorMap. Colours are replaced while loading, so a bitmap
    // mapped to system colours must be loaded again when those change.
    BOOL LoadMappedBitmap(UINT nIDBitmap, UINT nFlags = 0, LPCOLORMAP lpColorMap = NULL, int nMapSize = 0);

    // Each scan line in lpBits is padded to a 16-bit boundary: a monochrome row of 17 pixels needs
    // 3 bytes and takes 4. With NULL the pixels are left undefined.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    BOOL CreateBitmapIndirect(LPBITMAP lpBitmap);
    // Pass the window or screen DC, not a fresh memory DC: the latter holds a 1 by 1 monochrome
    // bitmap, so the result would be monochrome too.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    BOOL CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight);

    operator HBITMAP() const { return (HBITMAP)GetSafeHandle(); }
    int GetBitmap(BITMAP* pBitMap);

    DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);
    DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;
    // The dimension is a note in units of 0.1 millimetre that GDI does not use; the pixel size
    // comes from GetBitmap.
    CSize SetBitmapDimension(int nWidth, int nHeight);
    CSize GetBitmapDimension() const;

    virtual ~CBitmap();
};

/////////////////////////////////////////////////////////////////////////////
// CPalette

class AFX_VMFC_API CPalette : public CGdiObject
{
    DECLARE_DYNAMIC(CPalette)
public:
    static CPalette* PASCAL FromHandle(HPALETTE hPalette);

    CPalette();

    BOOL CreatePalette(LPLOGPALETTE lpLogPalette);
    BOOL CreateHalftonePalette(CDC* pDC);

    operator HPALETTE() const { return (HPALETTE)GetSafeHandle(); }
    int GetEntryCount();
    UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const;
    UINT SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors);
    // Only entries created with the PC_RESERVED flag change; the others are left as they are.
    void AnimatePalette(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors);
    UINT GetNearestPaletteIndex(COLORREF crColor) const;
    BOOL ResizePalette(UINT nNumEntries);

    virtual ~CPalette();
};

/////////////////////////////////////////////////////////////////////////////
// CRgn

class AFX_VMFC_API CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)
public:
    static CRgn* PASCAL FromHandle(HRGN hRgn);

    CRgn();

    operator HRGN() const { return (HRGN)GetSafeHandle(); }

    // The right and bottom edges lie outside the region: (0, 0, 10, 10) covers pixels 0 to 9 each
    // way, so the point (10, 5) is not in it.
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
    BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
    BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode);
    // lpPolyCounts holds nCount point counts, and lpPoints must supply their sum: counts {3, 4}
    // need 7 points.
    BOOL CreatePolyPolygonRgn(const POINT* lpPoints, const INT* lpPolyCounts, int nCount, int nPolyFillMode);
    BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3);
    // The DC must hold a closed path. GDI discards that path after the conversion, and the region
    // is in device units.
    BOOL CreateFromPath(CDC* pDC);
    BOOL CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData);

    void SetRectRgn(int x1, int y1, int x2, int y2);
    void SetRectRgn(LPCRECT lpRect);
    // The result replaces the region in this object, which must already exist; an empty
    // CreateRectRgn(0, 0, 0, 0) is enough. The answer is the region type: ERROR is 0 and
    // NULLREGION is 1, so nonzero does not mean that the result has an area.
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
    int CopyRgn(const CRgn* pRgnSrc);
    BOOL EqualRgn(const CRgn* pRgn) const;
    int OffsetRgn(int x, int y);
    int OffsetRgn(POINT point);
    int GetRgnBox(LPRECT lpRect) const;
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const;
    BOOL RectInRegion(LPCRECT lpRect) const;
    // Call once with NULL to learn the size in bytes, then again with a buffer of that size.
    int GetRegionData(LPRGNDATA lpRgnData, int nCount) const;

    virtual ~CRgn();
};

/////////////////////////////////////////////////////////////////////////////
// CDC

class AFX_VMFC_API CDC : public CObject
{
    DECLARE_DYNCREATE(CDC)
public:
    HDC m_hDC;          // output
    HDC m_hAttribDC;    // attribute queries
    BOOL m_bPrinting;

    CDC();
    virtual ~CDC();

    HDC GetSafeHdc() const;
    operator HDC() const { return GetSafeHdc(); }
    CWnd* GetWindow() const;

    static CDC* PASCAL FromHandle(HDC hDC);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HDC hDC);
    // The caller takes over the release, which must match the origin: DeleteDC for a created DC,
    // ReleaseDC for one from GetDC.
    virtual HDC Detach();

    // Two handles let output go to one DC, such as a metafile, while queries are answered by
    // another that describes a real device.
    virtual void SetAttribDC(HDC hDC);
    virtual void SetOutputDC(HDC hDC);
    virtual void ReleaseAttribDC();
    virtual void ReleaseOutputDC();

    BOOL IsPrinting() const { return m_bPrinting; }

    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    BOOL CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    // With NULL the memory DC matches the screen. Select a bitmap into it before drawing, as it
    // starts with a single monochrome pixel.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    virtual int SaveDC();
    // Takes a level from SaveDC, or -1 for the latest. Levels above it are dropped: after three
    // saves, RestoreDC(1) also discards 2 and 3.
    virtual BOOL RestoreDC(int nSavedDC);
    int GetDeviceCaps(int nIndex) const;

    CPoint GetBrushOrg() const;
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT point);

    // Selection: each answers the object selected before (a temporary wrapper
    // unless the handle has a permanent one); NULL on failure.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    virtual CFont* SelectObject(CFont* pFont);
    // GDI accepts a bitmap only in a memory DC and in one DC at a time, so select it out before
    // using it in another.
    CBitmap* SelectObject(CBitmap* pBitmap);
    // GDI copies the region, so pRgn may be changed or deleted afterwards without affecting the
    // clipping.
    int SelectObject(CRgn* pRgn);       // the region type, as SelectClipRgn
    CGdiObject* SelectObject(CGdiObject* pObject);
    virtual CGdiObject* SelectStockObject(int nIndex);

    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CPalette* GetCurrentPalette() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    // Colours and palettes
    COLORREF GetNearestColor(COLORREF crColor) const;
    // Selecting alone does not map colours to the device; call RealizePalette next.
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette();
    // GDI batches drawing calls. Flush before touching the bits of a DIB section directly, or
    // pending output may arrive later.
    BOOL GdiFlush();

    // Drawing attributes
    COLORREF GetBkColor() const;
    int GetBkMode() const;
    int GetPolyFillMode() const;
    int GetROP2() const;
    int GetStretchBltMode() const;
    COLORREF GetTextColor() const;

    virtual COLORREF SetBkColor(COLORREF crColor);
    int SetBkMode(int nBkMode);
    int SetPolyFillMode(int nPolyFillMode);
    int SetROP2(int nDrawMode);
    // After choosing HALFTONE, call SetBrushOrg, or brush patterns may be misaligned.
    int SetStretchBltMode(int nStretchMode);
    virtual COLORREF SetTextColor(COLORREF crColor);

    // Mapping
    int GetMapMode() const;
    CPoint GetViewportOrg() const;
    virtual int SetMapMode(int nMapMode);
    virtual CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point);
    virtual CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CSize GetViewportExt() const;
    // Extents take effect only in MM_ISOTROPIC and MM_ANISOTROPIC. In the isotropic mode set the
    // window extent first, because GDI adjusts the viewport extent to keep the units square.
    virtual CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size);
    CPoint GetWindowOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CSize GetWindowExt() const;
    virtual CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size);

    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;
    void DPtoLP(LPSIZE lpSize) const;
    // Each axis is scaled by viewport extent over window extent after subtracting the window
    // origin, then the viewport origin is added. With extents 200 and 1000 and both origins 0,
    // logical 500 becomes 500 * 200 / 1000 = 100.
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void LPtoDP(LPSIZE lpSize) const;

    // Regions and clipping
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight);
    BOOL InvertRgn(CRgn* pRgn);
    BOOL PaintRgn(CRgn* pRgn);

    virtual int GetClipBox(LPRECT lpRect) const;
    virtual BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const;
    virtual BOOL RectVisible(LPCRECT lpRect) const;
    // The region is in device units, unlike the logical coordinates of IntersectClipRect and
    // ExcludeClipRect. NULL removes the clipping region.
    int SelectClipRgn(CRgn* pRgn);
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    int ExcludeUpdateRgn(CWnd* pWnd);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int OffsetClipRgn(int x, int y);
    int OffsetClipRgn(SIZE size);

    // Lines
    CPoint GetCurrentPosition() const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point);
    // The end point is not drawn: from (0, 0), LineTo(10, 0) paints pixels 0 to 9 and leaves the
    // position at 10.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    // The last two points only give directions from the centre and need not lie on the ellipse; if
    // they coincide, the whole ellipse is drawn.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Polyline(const POINT* lpPoints, int nCount);

    // Simple drawing
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon);
    // Drawn by XOR, so a second call with the same rectangle erases it.
    void DrawFocusRect(LPCRECT lpRect);

    BOOL DrawState(CPoint pt, CSize size, HBITMAP hBitmap, UINT nFlags, HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, CBitmap* pBitmap, UINT nFlags, CBrush* pBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, HBRUSH hBrush = NULL);
    // pBrush has no default here, so a call without a brush resolves to the HBRUSH overload
    // instead of being ambiguous.
    BOOL DrawState(CPoint pt, CSize size, HICON hIcon, UINT nFlags, CBrush* pBrush);
    BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText = TRUE,
                   int nTextLen = 0, HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, LPCTSTR lpszText, UINT nFlags, BOOL bPrefixText, int nTextLen,
                   CBrush* pBrush);
    BOOL DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags,
                   HBRUSH hBrush = NULL);
    BOOL DrawState(CPoint pt, CSize size, DRAWSTATEPROC lpDrawProc, LPARAM lData, UINT nFlags, CBrush* pBrush);

    // Ellipses and polygons
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    // Closed figures are outlined with the selected pen and filled with the selected brush; select
    // NULL_BRUSH for an outline alone.
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point);

    // Bitmap transfers
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    BOOL MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, CBitmap& maskBitmap,
                 int xMask, int yMask, DWORD dwRop);
    BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                        int nSrcWidth, int nSrcHeight, UINT clrTransparent);
    // With AC_SRC_ALPHA the source colours must be premultiplied: full red at alpha 128 is stored
    // as 128, not 255.
    BOOL AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF SetPixel(POINT point, COLORREF crColor);
    BOOL SetPixelV(int x, int y, COLORREF crColor);
    BOOL SetPixelV(POINT point, COLORREF crColor);

    // Text
    virtual BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    virtual BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                            LPINT lpDxWidths);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths);
    virtual CSize TabbedTextOut(int x, int y, LPCTSTR lpszString, int nCount, int nTabPositions,
                                LPINT lpnTabStopPositions, int nTabOrigin);
    CSize TabbedTextOut(int x, int y, const CString& str, int nTabPositions, LPINT lpnTabStopPositions,
                        int nTabOrigin);
    // DT_CALCRECT draws nothing and resizes lpRect to fit the text, so the rectangle must be
    // writable.
    virtual int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    virtual int DrawTextEx(LPTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat,
                           LPDRAWTEXTPARAMS lpDTParams);
    int DrawTextEx(const CString& str, LPRECT lpRect, UINT nFormat, LPDRAWTEXTPARAMS lpDTParams);

    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    // The Output variants ask m_hDC instead of m_hAttribDC, which matters only when the two
    // differ.
    CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetOutputTextExtent(const CString& str) const;
    CSize GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, LPINT lpnTabStopPositions) const;
    CSize GetTabbedTextExtent(const CString& str, int nTabPositions, LPINT lpnTabStopPositions) const;
    UINT GetTextAlign() const;
    UINT SetTextAlign(UINT nFlags);
    int GetTextFace(int nCount, LPTSTR lpszFacename) const;
    int GetTextFace(CString& rString) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;
    BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const;
    int GetTextCharacterExtra() const;
    int SetTextCharacterExtra(int nCharExtra);
    // lpBuffer needs nLastChar - nFirstChar + 1 entries: 26 for 'A' to 'Z'.
    BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const;

    // Drawing of the platform's frames and controls
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);

private:
    CDC(const CDC&);
    void operator=(const CDC&);
};

/////////////////////////////////////////////////////////////////////////////
// DC scopes over a window

class AFX_VMFC_API CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    // Use only while handling WM_PAINT. BeginPaint validates the update region; without that the
    // window would keep receiving WM_PAINT.
    explicit CPaintDC(CWnd* pWnd);      // BeginPaint
    virtual ~CPaintDC();                // EndPaint

    // rcPaint bounds the area that needs drawing. EndPaint takes this same structure, so leave its
    // contents unchanged.
    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

class AFX_VMFC_API CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);     // GetDC (NULL: the screen)
    virtual ~CClientDC();               // ReleaseDC

protected:
    // Kept because ReleaseDC needs the window as well as the DC.
    HWND m_hWnd;
};

// The origin is the corner of the whole window, so frame and caption can be drawn, whereas
// CClientDC starts at the client area.
class AFX_VMFC_API CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);     // GetWindowDC (NULL: the screen)
    virtual ~CWindowDC();               // ReleaseDC

protected:
    HWND m_hWnd;
};
