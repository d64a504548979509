#include "scrollbars/VellumScrollBarPainter.h"

#include "core/BitmapDrawer.h"
#include "core/DrawHelpers.h"
#include "core/SkinBitmaps.h"
#include "scrollbars/ScrollBarSkin_p.h"

using namespace ScrollBarSkin;

namespace {

// Glyphs sit off the button's centre by this many pixels; the thumb of the
// second skin is one pixel longer across the bar (GLYPH_SHIFT - 1).
const int GLYPH_SHIFT = 1;
const bool WHITE_OPEN_SIDES = true;

}  // namespace

VellumScrollBarPainter::VellumScrollBarPainter()
{
}

VellumScrollBarPainter::VellumScrollBarPainter(const VellumScrollBarPainter& other)
    : AbstractScrollBarPainter(other)
{
}

VellumScrollBarPainter& VellumScrollBarPainter::operator=(const VellumScrollBarPainter&)
{
    return *this;
}

VellumScrollBarPainter::~VellumScrollBarPainter()
{
}

void VellumScrollBarPainter::DrawLeftButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    const ScrollBarLook look = LookOf(disabled, pressed, hot);
    DrawButtonFrame(dc, rect, BUTTON_LEFT, look, WHITE_OPEN_SIDES);
    drawLeftSymbol(dc, rect, GlyphId(BUTTON_LEFT, look));
}

void VellumScrollBarPainter::DrawRightButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    const ScrollBarLook look = LookOf(disabled, pressed, hot);
    DrawButtonFrame(dc, rect, BUTTON_RIGHT, look, WHITE_OPEN_SIDES);
    drawRightSymbol(dc, rect, GlyphId(BUTTON_RIGHT, look));
}

void VellumScrollBarPainter::DrawUpButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    const ScrollBarLook look = LookOf(disabled, pressed, hot);
    DrawButtonFrame(dc, rect, BUTTON_UP, look, WHITE_OPEN_SIDES);
    drawUpSymbol(dc, rect, GlyphId(BUTTON_UP, look));
}

void VellumScrollBarPainter::DrawDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    const ScrollBarLook look = LookOf(disabled, pressed, hot);
    DrawButtonFrame(dc, rect, BUTTON_DOWN, look, WHITE_OPEN_SIDES);
    drawDownSymbol(dc, rect, GlyphId(BUTTON_DOWN, look));
}

void VellumScrollBarPainter::DrawVerticalShaft(CDC& dc, const RECT& rect, bool disabled)
{
    DrawShaft(dc, rect, disabled, true);
}

void VellumScrollBarPainter::DrawHorizontalShaft(CDC& dc, const RECT& rect, bool disabled)
{
    DrawShaft(dc, rect, disabled, false);
}

void VellumScrollBarPainter::DrawVerticalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    CRect thumb(rect);
    thumb.right += GLYPH_SHIFT - 1;
    DrawThumb(dc, thumb, true, LookOf(disabled, pressed, hot));
}

void VellumScrollBarPainter::DrawHorizontalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    CRect thumb(rect);
    thumb.bottom += GLYPH_SHIFT - 1;
    DrawThumb(dc, thumb, false, LookOf(disabled, pressed, hot));
}

void VellumScrollBarPainter::DrawScrollBarCorner(CDC& dc, const RECT& rect, bool disabled)
{
    DrawCorner(dc, rect, disabled);
}

void VellumScrollBarPainter::drawLeftSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, CRect(rect.left, rect.top, rect.right - GLYPH_SHIFT, rect.bottom + GLYPH_SHIFT), bitmapId);
}

void VellumScrollBarPainter::drawRightSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, CRect(rect.left + GLYPH_SHIFT, rect.top, rect.right, rect.bottom + GLYPH_SHIFT), bitmapId);
}

void VellumScrollBarPainter::drawUpSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, CRect(rect.left, rect.top, rect.right + GLYPH_SHIFT, rect.bottom - GLYPH_SHIFT), bitmapId);
}

void VellumScrollBarPainter::drawDownSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, CRect(rect.left, rect.top, rect.right + GLYPH_SHIFT, rect.bottom + GLYPH_SHIFT), bitmapId);
}

void VellumScrollBarPainter::drawButtonBackgroundNormal(CDC& dc, const RECT& rect)
{
    DrawNinePart(dc, rect, BUTTON_NORMAL_SET);
}

void VellumScrollBarPainter::drawButtonBackgroundHot(CDC& dc, const RECT& rect)
{
    DrawNinePart(dc, rect, BUTTON_HOT_SET);
}

void VellumScrollBarPainter::drawButtonBackgroundDown(CDC& dc, const RECT& rect)
{
    DrawNinePart(dc, rect, BUTTON_PRESSED_SET);
}

void VellumScrollBarPainter::drawButtonBackgroundDisable(CDC& dc, const RECT& rect)
{
    DrawNinePart(dc, rect, BUTTON_DISABLED_SET);
}

void VellumScrollBarPainter::drawCentering(CDC& dc, const RECT& rect, UINT bitmapId)
{
    CBitmap* pBitmap = GetSkinBitmap(bitmapId);
    if (pBitmap != NULL)
        BitmapDrawer::DrawCenter(dc, rect, *pBitmap);
}
