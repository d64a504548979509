#include "controls/headers/VellumResizeBoxPainter.h"

#include "core/BitmapDrawer.h"
#include "core/SkinBitmaps.h"
#include "core/SkinPalette.h"

namespace {

const COLORREF BOX_COLOR = SkinPalette::FACE;

}  // namespace

VellumResizeBoxPainter::VellumResizeBoxPainter()
{
}

VellumResizeBoxPainter::VellumResizeBoxPainter(const VellumResizeBoxPainter& other)
    : AbstractResizeBoxPainter(other)
{
}

VellumResizeBoxPainter& VellumResizeBoxPainter::operator=(const VellumResizeBoxPainter&)
{
    return *this;
}

VellumResizeBoxPainter::~VellumResizeBoxPainter()
{
}

void VellumResizeBoxPainter::Draw(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, BOX_COLOR);
    CBitmap* pGrip = GetSkinBitmap(GRIP_ID);
    BITMAP bm;
    if (pGrip == NULL || pGrip->GetSafeHandle() == NULL || pGrip->GetBitmap(&bm) == 0)
        return;
    // The glyph at its own size in the bottom-right corner; stretched over
    // the box on an axis where the box is smaller than the glyph.
    CRect target(rect);
    if (bm.bmWidth < target.Width())
        target.left = target.right - bm.bmWidth;
    if (bm.bmHeight < target.Height())
        target.top = target.bottom - bm.bmHeight;
    if (!target.IsRectEmpty())
        BitmapDrawer::Draw1(dc, target, *pGrip);
}
