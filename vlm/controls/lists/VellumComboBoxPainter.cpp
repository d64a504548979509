/*
 * Paints the parts of the skinned combo box from two colour pairs and four picture sets. The
 * caller draws band, edge and button in that order, each over the one before. The button's state
 * picks one of four small methods, which differ only in the identifiers they pass to drawButton.
 */
#include "controls/lists/VellumComboBoxPainter.h"

#include "core/BitmapDrawer.h"
#include "core/DrawHelpers.h"
#include "core/SkinBitmaps.h"
#include "core/SkinPalette.h"

namespace {

const COLORREF BAND = SkinPalette::WHITE;
const COLORREF DISABLED_BAND = SkinPalette::FACE;
const COLORREF FRAME = SkinPalette::FRAME;
const COLORREF DISABLED_FRAME = SkinPalette::DISABLED_FRAME;

// First identifiers of the nine-part button frames and the arrow glyphs.
enum {
    NORMAL_SET = 13319, HOT_SET = 13310, DOWN_SET = 13300, DISABLED_SET = 13291,
    NORMAL_GLYPH = 13115, HOT_GLYPH = 13114, DOWN_GLYPH = 13113, DISABLED_GLYPH = 13112
};

}  // namespace

VellumComboBoxPainter::VellumComboBoxPainter()
{
}

VellumComboBoxPainter::VellumComboBoxPainter(const VellumComboBoxPainter& other)
    : AbstractComboBoxPainter(other)
{
}

VellumComboBoxPainter& VellumComboBoxPainter::operator=(const VellumComboBoxPainter&)
{
    return *this;
}

VellumComboBoxPainter::~VellumComboBoxPainter()
{
}

// Fills the whole rectangle, so a caller that wants to keep the text must clip it out first.
void VellumComboBoxPainter::DrawBackGround(CDC& dc, const RECT& rect, bool disabled)
{
    dc.FillSolidRect(&rect, disabled ? DISABLED_BAND : BAND);
}

void VellumComboBoxPainter::DrawEdge(CDC& dc, const RECT& rect, bool disabled)
{
    DrawOutline(dc, rect, disabled ? DISABLED_FRAME : FRAME);
}

// The button (101, 2, 118, 22) of a 120 by 24 control grows to (101, 0, 120, 24) and so covers the
// frame at its right end.
void VellumComboBoxPainter::DrawDropDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    // Over the frame on the right, up to the control's top and bottom.
    CRect button(rect.left, rect.top - 2, rect.right + 2, rect.bottom + 2);
    // The first match wins: a pressed button under the cursor gets the pressed look, not the hot
    // one.
    if (disabled)
        drawDisableDropDownButton(dc, button);
    else if (pressed)
        drawDownDropDownButton(dc, button);
    else if (hot)
        drawHotDropDownButton(dc, button);
    else
        drawNormalDropDownButton(dc, button);
}

void VellumComboBoxPainter::drawButton(CDC& dc, const RECT& rect, UINT frameSet, UINT glyph)
{
    DrawNinePart(dc, rect, frameSet);
    CBitmap* pGlyph = GetSkinBitmap(glyph);
    // Without its glyph the button still shows its frame.
    if (pGlyph != NULL)
        BitmapDrawer::DrawCenter(dc, rect, *pGlyph);
}

void VellumComboBoxPainter::drawNormalDropDownButton(CDC& dc, const RECT& rect)
{
    drawButton(dc, rect, NORMAL_SET, NORMAL_GLYPH);
}

void VellumComboBoxPainter::drawHotDropDownButton(CDC& dc, const RECT& rect)
{
    drawButton(dc, rect, HOT_SET, HOT_GLYPH);
}

void VellumComboBoxPainter::drawDownDropDownButton(CDC& dc, const RECT& rect)
{
    drawButton(dc, rect, DOWN_SET, DOWN_GLYPH);
}

void VellumComboBoxPainter::drawDisableDropDownButton(CDC& dc, const RECT& rect)
{
    drawButton(dc, rect, DISABLED_SET, DISABLED_GLYPH);
}
