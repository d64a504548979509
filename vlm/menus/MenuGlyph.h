// Drawing pieces every owner-drawn menu item shares:
//   DrawMenuGlyph  a platform menu glyph (DFCS_MENUCHECK, DFCS_MENUBULLET...)
//                  drawn transparently, black or white
//   DrawMenuText   item text through DrawTextEx, in one colour, transparent
#pragma once

#include <afxwin.h>

// The glyph fills the rectangle (the platform scales it to the rectangle's
// size); only the glyph's own pixels change. Nothing is drawn when the
// rectangle is empty or the off-screen pictures cannot be made.
AFX_EXT_API void AFXAPI DrawMenuGlyph(CDC& dc, const RECT& rect, UINT glyph, bool white);

// DrawTextEx of the text into a copy of the rectangle with the given format
// and parameters, in TRANSPARENT mode and the given colour; mode and colour
// are restored before returning.
AFX_EXT_API void AFXAPI DrawMenuText(CDC& dc, const RECT& rect, const CString& text, UINT format,
                                    DRAWTEXTPARAMS& params, COLORREF color);
