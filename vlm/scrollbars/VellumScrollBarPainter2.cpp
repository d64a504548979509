/*
 * Paints the second skin's scroll bars through the same ScrollBarSkin functions as the first
 * painter, with other SKIN values. The effect shows in three places: arrow glyphs sit further off
 * the centre, thumbs are one pixel larger across the bar, and the open sides of enabled buttons
 * take the face of the look. Shafts, the corner and the frames of disabled buttons do not depend
 * on SKIN.
 */
#include "scrollbars/VellumScrollBarPainter2.h"

#include "core/DrawHelpers.h"
#include "scrollbars/ScrollBarSkin_p.h"

using namespace ScrollBarSkin;

namespace {

// The second skin: glyphs 2 pixels off the centre, thumbs 1 pixel beyond their
// rectangle, face-coloured open sides of the arrow buttons.
const Variant SKIN = { 2, 1, false };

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
    // The left and bottom cells follow the look here: 13137 when normal, 13164 when hot, 13155
    // when pressed.
    DrawButton(dc, rect, BUTTON_LEFT, disabled, pressed, hot, SKIN);
}

void VellumScrollBarPainter2::DrawRightButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    DrawButton(dc, rect, BUTTON_RIGHT, disabled, pressed, hot, SKIN);
}

void VellumScrollBarPainter2::DrawUpButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    DrawButton(dc, rect, BUTTON_UP, disabled, pressed, hot, SKIN);
}

void VellumScrollBarPainter2::DrawDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    DrawButton(dc, rect, BUTTON_DOWN, disabled, pressed, hot, SKIN);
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
    // The thumb is drawn one pixel past the right edge: a rectangle from 0 to 17 becomes 0 to 18.
    // A clip region equal to the given rectangle would cut that column off.
    DrawThumb(dc, rect, true, disabled, pressed, hot, SKIN);
}

void VellumScrollBarPainter2::DrawHorizontalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    // Here the extra pixel is added at the bottom edge, so the thumb covers one row below its
    // rectangle.
    DrawThumb(dc, rect, false, disabled, pressed, hot, SKIN);
}

void VellumScrollBarPainter2::DrawScrollBarCorner(CDC& dc, const RECT& rect, bool disabled)
{
    DrawCorner(dc, rect, disabled);
}

void VellumScrollBarPainter2::drawLeftSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, GlyphRect(rect, BUTTON_LEFT, SKIN.glyphShift), bitmapId);
}

void VellumScrollBarPainter2::drawRightSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, GlyphRect(rect, BUTTON_RIGHT, SKIN.glyphShift), bitmapId);
}

void VellumScrollBarPainter2::drawUpSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    // With a shift of 2, a button 0,0,17,17 gives 0,0,19,15, which puts the centre one pixel
    // further right and one further up.
    drawCentering(dc, GlyphRect(rect, BUTTON_UP, SKIN.glyphShift), bitmapId);
}

void VellumScrollBarPainter2::drawDownSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, GlyphRect(rect, BUTTON_DOWN, SKIN.glyphShift), bitmapId);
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
    // DrawButton takes its disabled cells from this same set, but chooses them per button.
    DrawNinePart(dc, rect, BUTTON_DISABLED_SET);
}

void VellumScrollBarPainter2::drawCentering(CDC& dc, const RECT& rect, UINT bitmapId)
{
    // When GetSkinBitmap returns NULL for the identifier, nothing is drawn and the caller is not
    // told.
    DrawCentred(dc, rect, bitmapId);
}
