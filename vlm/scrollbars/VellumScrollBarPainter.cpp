/*
 * Paints the first skin's scroll bars by passing each drawing call on to the shared ScrollBarSkin
 * functions. Arrow buttons and thumbs are drawn from the three states and the fixed SKIN values;
 * shafts and the corner depend on the disabled state alone and so look the same in both skins. A
 * painter has no data of its own, so one object can serve several bars.
 */
#include "scrollbars/VellumScrollBarPainter.h"

#include "core/DrawHelpers.h"
#include "scrollbars/ScrollBarSkin_p.h"

using namespace ScrollBarSkin;

namespace {

// The first skin: glyphs 1 pixel off the centre, thumbs 0 pixels beyond their
// rectangle, white open sides of the arrow buttons.
const Variant SKIN = { 1, 0, true };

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
    // SKIN is a constant shared by all painters of this type, so assignment has nothing to copy.
    return *this;
}

VellumScrollBarPainter::~VellumScrollBarPainter()
{
}

void VellumScrollBarPainter::DrawLeftButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    // In the normal look this draws white left and bottom cells around the face 13137, then the
    // glyph 13170 + 3 = 13173.
    DrawButton(dc, rect, BUTTON_LEFT, disabled, pressed, hot, SKIN);
}

void VellumScrollBarPainter::DrawRightButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    DrawButton(dc, rect, BUTTON_RIGHT, disabled, pressed, hot, SKIN);
}

void VellumScrollBarPainter::DrawUpButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    DrawButton(dc, rect, BUTTON_UP, disabled, pressed, hot, SKIN);
}

void VellumScrollBarPainter::DrawDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    // The down button uses the same frame cells as the right one; only the glyph and its rectangle
    // differ.
    DrawButton(dc, rect, BUTTON_DOWN, disabled, pressed, hot, SKIN);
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
    // With a thumb extra of 0 the thumb gets exactly the given rectangle.
    DrawThumb(dc, rect, true, disabled, pressed, hot, SKIN);
}

void VellumScrollBarPainter::DrawHorizontalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    DrawThumb(dc, rect, false, disabled, pressed, hot, SKIN);
}

void VellumScrollBarPainter::DrawScrollBarCorner(CDC& dc, const RECT& rect, bool disabled)
{
    DrawCorner(dc, rect, disabled);
}

void VellumScrollBarPainter::drawLeftSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    // With a shift of 1, a button 0,0,17,17 gives the glyph rectangle 0,0,16,18, whose centre lies
    // half a pixel further left and down.
    drawCentering(dc, GlyphRect(rect, BUTTON_LEFT, SKIN.glyphShift), bitmapId);
}

void VellumScrollBarPainter::drawRightSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, GlyphRect(rect, BUTTON_RIGHT, SKIN.glyphShift), bitmapId);
}

void VellumScrollBarPainter::drawUpSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, GlyphRect(rect, BUTTON_UP, SKIN.glyphShift), bitmapId);
}

void VellumScrollBarPainter::drawDownSymbol(CDC& dc, const RECT& rect, UINT bitmapId)
{
    drawCentering(dc, GlyphRect(rect, BUTTON_DOWN, SKIN.glyphShift), bitmapId);
}

void VellumScrollBarPainter::drawButtonBackgroundNormal(CDC& dc, const RECT& rect)
{
    // Uses one set whole, whereas DrawButton picks single cells and leaves two sides of an enabled
    // button unframed.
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
    DrawCentred(dc, rect, bitmapId);
}
