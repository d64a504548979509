/*
 * Supplies the colours and drawing steps that the check-box and radio-button painters share, keyed
 * by state code or bitmap id.
 */
#include "controls/buttons/RadioCheckLook_p.h"

#include "core/BitmapDrawer.h"
#include "core/SkinBitmaps.h"

namespace RadioCheckLook {

COLORREF TextColor(UINT state)
{
    return (state == 2 || state == 6 || state == 10) ? SkinPalette::DISABLED_TEXT : SkinPalette::TEXT;
}

COLORREF BackColor(UINT state)
{
    // Looks 1 and 3 make the code odd, so 5 (checked, pressed) and 7 (checked, hot) are
    // highlighted.
    return (state < 12 && state % 2 == 1) ? SkinPalette::HOT_TEXT_BACK : FACE;
}

void DrawFace(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, FACE);
}

void DrawSymbol(CDC& dc, const RECT& rect, UINT id)
{
    CBitmap* pBitmap = id != 0 ? GetSkinBitmap(id) : NULL;
    if (pBitmap != NULL)
        BitmapDrawer::Draw1(dc, rect, *pBitmap);
}

}  // namespace RadioCheckLook
