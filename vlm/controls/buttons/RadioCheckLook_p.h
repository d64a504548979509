// What the skin's check boxes and radio buttons share: colours by state code
// (4 x check state + look) and the common drawing body of both painters.
// Library-internal.
#pragma once

#include <afxwin.h>

#include "core/SkinPalette.h"

namespace RadioCheckLook {

// The flat face behind symbol and caption.
const COLORREF FACE = SkinPalette::FACE;

// RGB(172, 177, 179) for the disabled codes 2, 6, 10; black for any other
// code.
COLORREF TextColor(UINT state);
// RGB(197, 203, 209) behind the caption of the pressed and hot codes (the
// odd codes below 12); the face colour for any other code.
COLORREF BackColor(UINT state);

// The whole rectangle in the face colour.
void DrawFace(CDC& dc, const RECT& rect);
// The symbol bitmap stretched over the rectangle; nothing for id 0.
void DrawSymbol(CDC& dc, const RECT& rect, UINT id);

}  // namespace RadioCheckLook
