#include "scrollbars/VellumScrollBarPainter2.h"

#include "core/BitmapDrawer.h"
#include "core/DrawHelpers.h"
#include "core/SkinBitmaps.h"
#include "scrollbars/ScrollBarSkin_p.h"

using namespace ScrollBarSkin;

namespace {

// Glyphs sit off the button's centre by this many pixels; the thumb of the
// second skin is one pixel longer across the bar (GLYPH_SHIFT - 1).
const int GLYPH_SHIFT = 2;
const bool WHITE_OPEN_SIDES = false;

}  // namespace

VellumScrollBarPainter2::VellumScrollBarPainter2()
{
}

VellumScrollBarPainter2::VellumScrollBarPainter2(const VellumScrollBarPainter2& other)
    : AbstractScrollBarPainter(other)
{
}

VellumScrollBarPainter2& VellumScrollBarPainter2::operator=(const VellumScrollBarPainter2&)
{
    return *this;
}

VellumScrollBarPainter2::~VellumScrollBarPainter2()
{
}

void VellumScrollBarPainter2::DrawLeftButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    const ScrollBarLook look = LookOf(disabled, pressed, hot);
    DrawButtonFrame(dc, rect, BUTTON_LEFT, look, WHITE_OPEN_SIDES);
    drawLeftSymbol(dc, rect, GlyphId(BUTTON_LEFT, look));
}

void VellumScrollBarPainter2::DrawRightButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    const ScrollBarLook look = LookOf(disabled, pressed, hot);
    DrawButtonFrame(dc, rect, BUTTON_RIGHT, look, WHITE_OPEN_SIDES);
    drawRightSymbol(dc, rect, GlyphId(BUTTON_RIGHT, look));
}

void VellumScrollBarPainter2::DrawUpButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    const ScrollBarLook look = LookOf(disabled, pressed, hot);
    DrawButtonFrame(dc, rect, BUTTON_UP, look, WHITE_OPEN_SIDES);
    drawUpSymbol(dc, rect, GlyphId(BUTTON_UP, look));
}

void VellumScrollBarPainter2::DrawDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    const ScrollBarLook look = LookOf(disabled, pressed, hot);
    DrawButtonFrame(dc, rect, BUTTON_DOWN, look, WHITE_OPEN_SIDES);
    drawDownSymbol(dc, rect, GlyphId(BUTTON_DOWN, look));
}

void VellumScrollBarPainter2::DrawVerticalShaft(CDC& dc, const RECT& rect, bool disabled)
{
    DrawShaft(dc, rect, disabled, true);
}

void VellumScrollBarPainter2::DrawHorizontalShaft(CDC& dc, const RECT& rect, bool disabled)
{
    DrawShaft(dc, rect, disabled, false);
}

void VellumScrollBarPainter2::DrawVerticalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    CRect thumb(rect);
    thumb.right += GLYPH_SHIFT - 1;
    DrawThumb(dc, thumb, true, LookOf(disabled, pressed, hot));
}

void VellumScrollBarPainter2::DrawHorizontalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    CRect thumb(rect);
    thumb.bottom += GLYPH_SHIFT - 1;
    DrawThumb(dc, thumb, false, LookOf(disabled, pressed, hot));
}

void VellumScrollBarPainter2::DrawScrollBarCorner(CDC& dc, const RECT& rect, bool disabled)
{
    DrawCorner(dc, rect, disabled);
}

void VellumScrollBarPainter2::drawLeftSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, CRect(rect.left, rect.top, rect.right - GLYPH_SHIFT, rect.bottom + GLYPH_SHIFT), bitmapId);
}

void VellumScrollBarPainter2::drawRightSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, CRect(rect.left + GLYPH_SHIFT, rect.top, rect.right, rect.bottom + GLYPH_SHIFT), bitmapId);
}

void VellumScrollBarPainter2::drawUpSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, CRect(rect.left, rect.top, rect.right + GLYPH_SHIFT, rect.bottom - GLYPH_SHIFT), bitmapId);
}

void VellumScrollBarPainter2::drawDownSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, CRect(rect.left, rect.top, rect.right + GLYPH_SHIFT, rect.bottom + GLYPH_SHIFT), bitmapId);
}

void VellumScrollBarPainter2::drawButtonBackgroundNormal(CDC& dc, const RECT& rect)
{
    DrawNinePart(dc, rect, BUTTON_NORMAL_SET);
}

void VellumScrollBarPainter2::drawButtonBackgroundHot(CDC& dc, const RECT& rect)
{
    DrawNinePart(dc, rect, BUTTON_HOT_SET);
}

void VellumScrollBarPainter2::drawButtonBackgroundDown(CDC& dc, const RECT& rect)
{
    DrawNinePart(dc, rect, BUTTON_PRESSED_SET);
}

void VellumScrollBarPainter2::drawButtonBackgroundDisable(CDC& dc, const RECT& rect)
{
    DrawNinePart(dc, rect, BUTTON_DISABLED_SET);
}

void VellumScrollBarPainter2::drawCentering(CDC& dc, const RECT& rect, UINT bitmapId)
{
    CBitmap* pBitmap = GetSkinBitmap(bitmapId);
    if (pBitmap != NULL)
        BitmapDrawer::DrawCenter(dc, rect, *pBitmap);
}
