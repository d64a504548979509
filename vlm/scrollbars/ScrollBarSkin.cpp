/*
 * Draws the parts of the skinned scroll bars for both painters: shafts and corners as solid fills,
 * thumbs as nine-part bitmaps, arrow buttons as nine chosen cells with a glyph on top. The three
 * states are first reduced to one look, which then picks the bitmap identifiers, so the tables
 * must keep the order of the ScrollBarLook and Button enums. The skins differ only through
 * Variant, and nothing is kept between calls.
 */
#include "scrollbars/ScrollBarSkin_p.h"

#include "core/BitmapDrawer.h"
#include "core/DrawHelpers.h"
#include "core/SkinBitmaps.h"
#include "core/SkinPalette.h"

namespace ScrollBarSkin {

namespace {

// Cells in Draw9 order (top-left, top, top-right, left, centre, right,
// bottom-left, bottom, bottom-right). FACE_CELL stands for the centre of the
// look, WHITE_CELL for a single white pixel.
const UINT FACE_CELL = 0;
// Also a placeholder: DrawButtonFrame replaces it by the look's face when the open sides are not
// to be white.
const UINT WHITE_CELL = 13364;

const UINT s_enabledCells[4][9] = {
    // left: framed top and right
    { 13140, 13140, 13142, WHITE_CELL, FACE_CELL, 13139, WHITE_CELL, WHITE_CELL, 13139 },
    // right: framed top and left
    { 13141, 13140, 13140, 13138, FACE_CELL, WHITE_CELL, 13138, WHITE_CELL, WHITE_CELL },
    // up: framed left and bottom
    { 13138, WHITE_CELL, WHITE_CELL, 13138, FACE_CELL, WHITE_CELL, 13135, 13134, 13134 },
    // down: framed top and left, like the right button
    { 13141, 13140, 13140, 13138, FACE_CELL, WHITE_CELL, 13138, WHITE_CELL, WHITE_CELL },
};

// No placeholders here, so disabled buttons have the same frame whatever whiteOpenSides says.
const UINT s_disabledCells[4][9] = {
    { 13149, 13149, 13151, 13146, 13146, 13148, 13146, 13146, 13148 },
    { 13150, 13149, 13149, 13147, 13146, 13146, 13147, 13146, 13146 },
    { 13147, 13146, 13146, 13147, 13146, 13146, 13144, 13143, 13143 },
    { 13150, 13149, 13149, 13147, 13146, 13146, 13147, 13146, 13146 },
};

// The centre cell of the look's frame set is its first identifier plus 3: hot gives 13161 + 3 =
// 13164.
UINT FaceCellOf(ScrollBarLook look)
{
    switch (look) {
    case SCROLLBAR_HOT: return 13164;
    case SCROLLBAR_PRESSED: return 13155;
    default: return 13137;
    }
}

// First identifier of each thumb set, indexed by look.
const UINT s_verticalThumbSets[4] = { 13204, 13195, 13213, 13186 };
// Looked up rather than computed, as the two directions are numbered differently: pressed lies
// above normal for vertical thumbs (13213, 13204) and below it here (13240, 13258).
const UINT s_horizontalThumbSets[4] = { 13258, 13249, 13240, 13231 };

// First glyph identifier of each button; the looks follow as disabled,
// pressed, hot, normal.
const UINT s_glyphSets[4] = { 13170, 13178, 13182, 13174 };

}  // namespace

void DrawShaft(CDC& dc, const RECT& rect, bool disabled, bool vertical)
{
    CRect face(rect);
    if (vertical)
        face.left += 1;
    else
        face.top += 1;
    // The line colour goes down first and the face then covers all but one pixel column or row: a
    // vertical bar 17 wide keeps column 0 as its line.
    dc.FillSolidRect(&rect, disabled ? SkinPalette::DISABLED_FRAME : SkinPalette::FRAME);
    dc.FillSolidRect(&face, disabled ? SkinPalette::DISABLED_SHAFT_FACE : SkinPalette::BUTTON_FACE);
}

void DrawCorner(CDC& dc, const RECT& rect, bool disabled)
{
    const COLORREF line = disabled ? SkinPalette::DISABLED_FRAME : SkinPalette::FRAME;
    const CRect rc(rect);
    dc.FillSolidRect(&rc, SkinPalette::FACE);
    // Both lines must follow the face fill, which would cover them.
    dc.FillSolidRect(rc.left, rc.top, 1, rc.Height(), line);
    dc.FillSolidRect(rc.left, rc.top, rc.Width(), 1, line);
}

void DrawThumb(CDC& dc, const RECT& rect, bool vertical, ScrollBarLook look)
{
    DrawNinePart(dc, rect, (vertical ? s_verticalThumbSets : s_horizontalThumbSets)[look]);
}

void DrawButtonFrame(CDC& dc, const RECT& rect, Button button, ScrollBarLook look, bool whiteOpenSides)
{
    const UINT* cells = look == SCROLLBAR_DISABLED ? s_disabledCells[button] : s_enabledCells[button];
    const UINT face = FaceCellOf(look);
    CBitmap* pieces[9];
    for (int i = 0; i < 9; ++i) {
        UINT id = cells[i];
        // A pressed left button without white sides gets 13155 in cells 3, 4, 6 and 7; with white
        // sides only in cell 4.
        if (id == FACE_CELL || (id == WHITE_CELL && !whiteOpenSides))
            id = face;
        pieces[i] = GetSkinBitmap(id);
    }
    BitmapDrawer::Draw9(dc, rect, pieces);
}

UINT GlyphId(Button button, ScrollBarLook look)
{
    // The glyphs are numbered against the order of the enum, hence the falling offsets: the hot up
    // button is 13182 + 2 = 13184.
    static const UINT offsetOfLook[4] = { 3, 2, 1, 0 };  // normal, hot, pressed, disabled
    return s_glyphSets[button] + offsetOfLook[look];
}

// Moving one edge moves the centre by half as much. With a shift of 2, a left button 0,0,17,17
// gives 0,0,15,19, whose centre lies one pixel further left and one further down.
CRect GlyphRect(const RECT& button, Button which, int shift)
{
    const CRect b(button);
    switch (which) {
    case BUTTON_LEFT: return CRect(b.left, b.top, b.right - shift, b.bottom + shift);
    case BUTTON_RIGHT: return CRect(b.left + shift, b.top, b.right, b.bottom + shift);
    case BUTTON_UP: return CRect(b.left, b.top, b.right + shift, b.bottom - shift);
    default: return CRect(b.left, b.top, b.right + shift, b.bottom + shift);
    }
}

void DrawCentred(CDC& dc, const RECT& rect, UINT bitmapId)
{
    CBitmap* pBitmap = GetSkinBitmap(bitmapId);
    if (pBitmap != NULL)
        BitmapDrawer::DrawCenter(dc, rect, *pBitmap);
}

void DrawButton(CDC& dc, const RECT& rect, Button button, bool disabled, bool pressed, bool hot,
                const Variant& variant)
{
    const ScrollBarLook look = LookOf(disabled, pressed, hot);
    DrawButtonFrame(dc, rect, button, look, variant.whiteOpenSides);
    DrawCentred(dc, GlyphRect(rect, button, variant.glyphShift), GlyphId(button, look));
}

void DrawThumb(CDC& dc, const RECT& rect, bool vertical, bool disabled, bool pressed, bool hot,
               const Variant& variant)
{
    CRect thumb(rect);
    if (vertical)
        thumb.right += variant.thumbExtra;
    else
        thumb.bottom += variant.thumbExtra;
    DrawThumb(dc, thumb, vertical, LookOf(disabled, pressed, hot));
}

}  // namespace ScrollBarSkin
