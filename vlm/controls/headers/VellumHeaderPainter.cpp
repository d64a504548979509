/*
 * Paints header items from tables of nine bitmap ids. The item methods pick a table and a text
 * colour for their state, have drawLook lay the pieces, then put the text on top through the base
 * class's helpers; the filler methods stop after the pieces. The flat methods forward to the
 * button methods, so headers with and without HDS_BUTTONS share the same pictures.
 */
#include "controls/headers/VellumHeaderPainter.h"

#include "core/BitmapDrawer.h"
#include "core/SkinBitmaps.h"
#include "core/SkinPalette.h"

namespace {

// The pieces of one look in Draw9 order: top-left, top, top-right, left,
// centre, right, bottom-left, bottom, bottom-right.
struct HeaderLook {
    UINT ids[9];
};

// 13364 serves as top-left, top and left piece here and in the hot and down looks, so those three
// differ only in the centre, right-hand and bottom pieces.
const HeaderLook NORMAL_LOOK   = { { 13364, 13364, 13139, 13364, 13137, 13139, 13134, 13134, 13136 } };
const HeaderLook DISABLED_LOOK = { { 13146, 13146, 13148, 13146, 13146, 13148, 13143, 13143, 13145 } };
const HeaderLook HOT_LOOK      = { { 13364, 13364, 13166, 13364, 13164, 13166, 13161, 13161, 13163 } };
const HeaderLook DOWN_LOOK     = { { 13364, 13364, 13157, 13364, 13155, 13157, 13152, 13152, 13154 } };
// The filler: no right edge.
const HeaderLook FILLER_LOOK   = { { 13364, 13364, 13364, 13364, 13137, 13364, 13134, 13134, 13134 } };
const HeaderLook FILLER_DISABLED_LOOK = { { 13146, 13146, 13146, 13146, 13146, 13146, 13143, 13143, 13143 } };

const COLORREF TEXT_COLOR = SkinPalette::TEXT;
const COLORREF DISABLED_TEXT_COLOR = SkinPalette::DISABLED_TEXT;
const COLORREF DOWN_TEXT_COLOR = SkinPalette::WHITE;

// The ids and the pieces share one index order: entry 4 of NORMAL_LOOK, 13137, becomes the centre.
void drawLook(CDC& dc, const RECT& rect, const HeaderLook& look)
{
    CBitmap* pieces[9];
    for (int i = 0; i < 9; ++i)
        pieces[i] = GetSkinBitmap(look.ids[i]);
    BitmapDrawer::Draw9(dc, rect, pieces);
}

}  // namespace

VellumHeaderPainter::VellumHeaderPainter()
{
}

VellumHeaderPainter::VellumHeaderPainter(const VellumHeaderPainter& other)
    : AbstractHeaderPainter(other)
{
}

VellumHeaderPainter& VellumHeaderPainter::operator=(const VellumHeaderPainter&)
{
    return *this;
}

VellumHeaderPainter::~VellumHeaderPainter()
{
}

void VellumHeaderPainter::DrawButtonNormal(CDC& dc, const RECT& rect, const CString& text, UINT format,
                                           bool disabled)
{
    drawLook(dc, rect, disabled ? DISABLED_LOOK : NORMAL_LOOK);
    drawText(dc, rect, disabled ? DISABLED_TEXT_COLOR : TEXT_COLOR, text, format);
}

void VellumHeaderPainter::DrawButtonHot(CDC& dc, const RECT& rect, const CString& text, UINT format)
{
    drawLook(dc, rect, HOT_LOOK);
    drawText(dc, rect, TEXT_COLOR, text, format);
}

void VellumHeaderPainter::DrawButtonDown(CDC& dc, const RECT& rect, const CString& text, UINT format)
{
    drawLook(dc, rect, DOWN_LOOK);
    // Only the text moves with the press; the frame just drawn stays at rect.
    drawDownText(dc, rect, DOWN_TEXT_COLOR, text, format);
}

void VellumHeaderPainter::DrawButtonNoItem(CDC& dc, const RECT& rect, bool disabled)
{
    drawLook(dc, rect, disabled ? FILLER_DISABLED_LOOK : FILLER_LOOK);
}

void VellumHeaderPainter::DrawFlat(CDC& dc, const RECT& rect, const CString& text, UINT format, bool disabled)
{
    // A virtual call, so a subclass that overrides DrawButtonNormal changes flat items too.
    DrawButtonNormal(dc, rect, text, format, disabled);
}

void VellumHeaderPainter::DrawFlatNoItem(CDC& dc, const RECT& rect, bool disabled)
{
    DrawButtonNoItem(dc, rect, disabled);
}
