// Colours that the skin's check boxes and radio buttons share, by state code
// (4 x check state + look). Library-internal.
#pragma once

#include <afxwin.h>

namespace RadioCheckLook {

// The flat face behind symbol and caption.
const COLORREF FACE = RGB(215, 221, 224);

// RGB(172, 177, 179) for the disabled codes 2, 6, 10; black for any other
// code.
COLORREF TextColor(UINT state);
// RGB(197, 203, 209) behind the caption of the pressed and hot codes (the
// odd codes below 12); the face colour for any other code.
COLORREF BackColor(UINT state);

}  // namespace RadioCheckLook
