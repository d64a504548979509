#include "controls/range/VellumSpinButtonPainter.h"

#include "controls/range/RangeLook_p.h"
#include "core/BitmapDrawer.h"
#include "core/SkinBitmaps.h"

namespace {

// By RangeLook (normal, hot, pressed, disabled): the first identifier of
// the look's nine-part set, and the offset of its arrow among each
// direction's four (disabled, pressed, hot, normal).
const UINT BOX_SET[4] = { 13355, 13346, 13337, 13328 };
const UINT ARROW_FIRST[4] = { 13017, 13021, 13025, 13029 };
const UINT ARROW_OFFSET[4] = { 3, 2, 1, 0 };

// Offsets of the pieces inside a nine-part set.
enum { B = 0, BL = 1, BR = 2, C = 3, L = 4, R = 5, T = 6, TL = 7, TR = 8 };

// The pieces of each button in Draw9 order; middle pieces take the place of
// the edge where the button meets the other one.
const int PIECES[4][9] = {
    { TL, T, TR, L, C, R, L, C, R },        // up: no bottom edge
    { L, C, R, L, C, R, BL, B, BR },        // down: no top edge
    { TL, T, T, L, C, C, BL, B, B },        // left: no right edge
    { T, T, TR, C, C, R, B, B, BR },        // right: no left edge
};

}  // namespace

VellumSpinButtonPainter::VellumSpinButtonPainter()
{
}

VellumSpinButtonPainter::VellumSpinButtonPainter(const VellumSpinButtonPainter& other)
    : AbstractSpinButtonPainter(other)
{
}

VellumSpinButtonPainter& VellumSpinButtonPainter::operator=(const VellumSpinButtonPainter&)
{
    return *this;
}

VellumSpinButtonPainter::~VellumSpinButtonPainter()
{
}

void VellumSpinButtonPainter::DrawUpButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    drawButton(dc, rect, UP, disabled, pressed, hot);
}

void VellumSpinButtonPainter::DrawDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    drawButton(dc, rect, DOWN, disabled, pressed, hot);
}

void VellumSpinButtonPainter::DrawLeftButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    drawButton(dc, rect, LEFT, disabled, pressed, hot);
}

void VellumSpinButtonPainter::DrawRightButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot)
{
    drawButton(dc, rect, RIGHT, disabled, pressed, hot);
}

void VellumSpinButtonPainter::drawButton(CDC& dc, const RECT& rect, Direction direction, bool disabled,
                                         bool pressed, bool hot)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    const RangeLook look = SpinButtonLookOf(RangeLookFlags(disabled, pressed, hot));
    CBitmap* pieces[9];
    for (int i = 0; i < 9; ++i)
        pieces[i] = GetSkinBitmap(BOX_SET[look] + PIECES[direction][i]);
    CBitmap* pArrow = GetSkinBitmap(ARROW_FIRST[direction] + ARROW_OFFSET[look]);

    // A button lower or narrower than its frame pieces would have them
    // overlap beyond its edges, into the other button.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&rect);
    BitmapDrawer::Draw9(dc, rect, pieces);
    if (pArrow != NULL)
        BitmapDrawer::DrawCenter(dc, rect, *pArrow);
    if (saved != 0)
        dc.RestoreDC(saved);
}
