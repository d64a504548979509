// Drawing helpers shared by every skinned control:
//   OffscreenBuffer   a memory DC and bitmap made for one picture (PaintBuffered's fallback)
//   FontScope         selects a font into a DC for a scope and restores the previous one
//   (the paint cycle is in PaintCycle.h, hidden default processing in
//   HiddenDefault.h, the colours in SkinPalette.h)
//   DrawNinePart      a nine-part frame from the first identifier of a skin set
//   DrawOutline       a one-pixel rectangle outline; DrawFocusOutline in the focus colour
//   DrawTextRestoring text in given colours, restoring the DC's colours and mode
//   InitMenuTextParams the DrawTextEx parameters of every owner-drawn menu item
#pragma once

#include <afxwin.h>

#include "core/HiddenDefault.h"
#include "core/SkinPalette.h"

// An off-screen picture of cx by cy pixels made for one paint (the fallback
// of PaintBuffered for a paint inside a paint; controls use PaintBuffered) compatible with a target DC. The
// control draws the complete picture into GetDC() and copies it with
// CopyTo(); the destructor puts the original bitmap back and deletes the
// bitmap and the memory DC. When either cannot be created IsReady() is false
// and nothing must be drawn.
class AFX_EXT_CLASS OffscreenBuffer
{
public:
    OffscreenBuffer(CDC& target, int cx, int cy);
    ~OffscreenBuffer();

    bool IsReady() const { return m_pOldBitmap != NULL; }
    CDC& GetDC() { return m_memDC; }
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }

    // One BitBlt (SRCCOPY) of the whole picture to (x, y) of the target.
    BOOL CopyTo(CDC& target, int x = 0, int y = 0);

private:
    OffscreenBuffer(const OffscreenBuffer&);
    OffscreenBuffer& operator=(const OffscreenBuffer&);

    CDC m_memDC;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap;
    int m_cx, m_cy;
};

// Selects a font (if there is one) for the lifetime of the object.
class AFX_EXT_CLASS FontScope
{
public:
    FontScope(CDC& dc, CFont* pFont);
    ~FontScope();

private:
    FontScope(const FontScope&);
    FontScope& operator=(const FontScope&);

    CDC& m_dc;
    CFont* m_pOldFont;
};

// A window's font (its answer to WM_GETFONT) as a font object; NULL for no
// window or no font.
AFX_EXT_API CFont* AFXAPI WindowFontOf(const CWnd* pWnd);

// Draw9 of the nine-part set N..N+8 (bottom, bottom-left, bottom-right,
// centre, left, right, top, top-left, top-right) over the rectangle.
AFX_EXT_API bool AFXAPI DrawNinePart(CDC& dc, const RECT& rect, UINT firstId);

// One-pixel outline of the columns left..right-1 and rows top..bottom-1, the
// pixels a solid one-pixel pen traces through the four corners (filled
// without making a pen; an empty, inverted or one-pixel rectangle is traced
// with one).
// The DC's colours are left as they were.
AFX_EXT_API void AFXAPI DrawOutline(CDC& dc, const RECT& rect, COLORREF color);
AFX_EXT_API void AFXAPI DrawFocusOutline(CDC& dc, const RECT& rect);

// DrawText of the text into a copy of the rectangle. textColor CLR_NONE keeps
// the DC's text colour; background CLR_NONE draws in TRANSPARENT mode, any
// other colour becomes the background colour (the mode is left as it is, so
// in the default OPAQUE mode it fills the text cells). Everything changed is
// restored before returning.
AFX_EXT_API int AFXAPI DrawTextRestoring(CDC& dc, const RECT& rect, const CString& text, UINT format,
                                        COLORREF textColor, COLORREF background);

// The DrawTextEx parameters with which owner-drawn menu items are measured
// and drawn: tabs of 10 average characters, margins of 2 on both sides.
AFX_EXT_API void AFXAPI InitMenuTextParams(DRAWTEXTPARAMS& params);
