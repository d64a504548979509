/*
 * Draws glyphs by way of an off-screen picture whose background colour is left out of the final
 * copy, and text straight onto the DC.
 */
#include "menus/MenuGlyph.h"

#include "core/DrawHelpers.h"
#include "core/SkinPalette.h"

void AFXAPI DrawMenuGlyph(CDC& dc, const RECT& rect, UINT glyph, bool white)
{
    using SkinPalette::WHITE;
    using SkinPalette::BLACK;
    int w = rect.right - rect.left;
    int h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0)
        return;
    // The picture has its own origin: a rectangle from (20, 40) to (36, 56) is drawn as (0, 0, 16,
    // 16) and placed by the copy.
    CRect local(0, 0, w, h);

    // The platform draws a black glyph on white.
    OffscreenBuffer glyphPicture(dc, w, h);
    if (!glyphPicture.IsReady())
        return;
    glyphPicture.GetDC().DrawFrameControl(&local, DFC_MENU, glyph);
    if (!white) {
        dc.TransparentBlt(rect.left, rect.top, w, h, &glyphPicture.GetDC(), 0, 0, w, h, WHITE);
        return;
    }

    // Inverted in place, the glyph is white on black.
    glyphPicture.GetDC().PatBlt(0, 0, w, h, DSTINVERT);
    // The background is now black, so black is the colour left out.
    dc.TransparentBlt(rect.left, rect.top, w, h, &glyphPicture.GetDC(), 0, 0, w, h, BLACK);
}

void AFXAPI DrawMenuText(CDC& dc, const RECT& rect, const CString& text, UINT format, DRAWTEXTPARAMS& params,
                         COLORREF color)
{
    CRect rc(rect);
    COLORREF oldColor = dc.SetTextColor(color);
    int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawTextEx(text, &rc, format, &params);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColor);
}
