#include "controls/headers/VellumTabPainter.h"

#include "core/BitmapDrawer.h"
#include "core/DrawHelpers.h"
#include "core/SkinPalette.h"
#include "core/SkinBitmaps.h"
#include "controls/headers/TabLook.h"

namespace {

// Pieces in Draw9 order: top-left, top, top-right, left, centre, right,
// bottom-left, bottom, bottom-right.
struct TabPieces {
    UINT ids[9];
};

// An unselected tab has no bottom edge: its bottom row repeats the middle row.
// In the order of TabLook: normal, hot, disabled.
const TabPieces TAB_LOOKS[3] = {
    { { 13497, 13496, 13498, 13494, 13493, 13495, 13494, 13493, 13495 } },
    { { 13503, 13502, 13504, 13500, 13499, 13501, 13500, 13499, 13501 } },
    { { 13509, 13508, 13510, 13506, 13505, 13507, 13506, 13505, 13507 } },
};

// The selected tab's own bottom pieces open the page frame beneath it.
const TabPieces SELECTED_LOOKS[3] = {
    { { 13515, 13514, 13516, 13512, 13511, 13513, 13531, 13530, 13529 } },
    { { 13521, 13520, 13522, 13518, 13517, 13519, 13534, 13533, 13532 } },
    { { 13527, 13526, 13528, 13524, 13523, 13525, 13536, 13535, 13537 } },
};

// The pieces of a look: normal, hot, disabled.
const TabPieces& piecesOf(const TabPieces (&looks)[3], bool highlighted, bool disabled)
{
    return looks[TabLookOf(TabLookFlags(highlighted, disabled))];
}

void drawPieces(CDC& dc, const RECT& rect, const TabPieces& pieces)
{
    CBitmap* bitmaps[9];
    for (int i = 0; i < 9; ++i)
        bitmaps[i] = GetSkinBitmap(pieces.ids[i]);
    BitmapDrawer::Draw9(dc, rect, bitmaps);
}

}  // namespace

VellumTabPainter::VellumTabPainter()
{
}

VellumTabPainter::VellumTabPainter(const VellumTabPainter& other)
    : AbstractTabPainter(other)
{
}

VellumTabPainter& VellumTabPainter::operator=(const VellumTabPainter&)
{
    return *this;
}

VellumTabPainter::~VellumTabPainter()
{
}

void VellumTabPainter::DrawTabBackGround(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, SkinPalette::FACE);
}

void VellumTabPainter::DrawBackGround(CDC& dc, const RECT& rect, bool disabled)
{
    DrawNinePart(dc, rect, disabled ? PAGE_DISABLED_SET : PAGE_SET);
}

void VellumTabPainter::drawText(CDC& dc, const RECT& rect, const CString& text, bool disabled)
{
    DrawTextRestoring(dc, rect, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, disabled ? SkinPalette::DISABLED_TEXT : SkinPalette::TEXT,
                      CLR_NONE);
}

void VellumTabPainter::DrawItem(CDC& dc, const RECT& rect, const CString& text, bool highlighted, bool disabled)
{
    CRect grid(rect);
    grid.left -= 1;
    drawPieces(dc, grid, piecesOf(TAB_LOOKS, highlighted, disabled));
    CRect textRect(rect);
    textRect.OffsetRect(0, 1);
    drawText(dc, textRect, text, disabled);
}

void VellumTabPainter::DrawSelectItem(CDC& dc, const RECT& rect, const CString& text, bool highlighted,
                                      bool disabled)
{
    CRect grid(rect);
    grid.InflateRect(1, 1);
    grid.bottom += 1;
    drawPieces(dc, grid, piecesOf(SELECTED_LOOKS, highlighted, disabled));
    drawText(dc, grid, text, disabled);
}

void VellumTabPainter::DrawFocus(CDC& dc, const RECT& rect)
{
    DrawFocusOutline(dc, rect);
}
