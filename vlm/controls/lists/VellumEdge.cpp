/*
 * Fills a static window with one line colour chosen by its enabled state. OnPaint asks the window
 * for that state, while DrawItem takes it from the owner-draw request; both get the colour from
 * LineColor.
 */
#include "controls/lists/VellumEdge.h"

#include "core/HiddenDefault.h"
#include "core/PaintCycle.h"
#include "core/SkinPalette.h"

IMPLEMENT_DYNAMIC(VellumEdge, CStatic)

BEGIN_MESSAGE_MAP(VellumEdge, CStatic)
    ON_WM_PAINT()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

VellumEdge::VellumEdge()
{
}

VellumEdge::~VellumEdge()
{
}

COLORREF VellumEdge::LineColor(bool enabled)
{
    return enabled ? SkinPalette::FRAME : SkinPalette::DISABLED_FRAME;
}

void VellumEdge::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct == NULL || lpDrawItemStruct->hDC == NULL)
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    pDC->FillSolidRect(&lpDrawItemStruct->rcItem, LineColor((lpDrawItemStruct->itemState & ODS_DISABLED) == 0));
}

void VellumEdge::OnPaint()
{
    MemberPaint<VellumEdge> picture(*this, &VellumEdge::drawStrip);
    PaintBuffered(*this, &picture);
}

void VellumEdge::drawStrip(CDC& dc, const CRect& client)
{
    dc.FillSolidRect(&client, LineColor(IsWindowEnabled() != FALSE));
}

void VellumEdge::OnEnable(BOOL bEnable)
{
    CStatic::OnEnable(bEnable);
    // The colour follows the enabled state, so the strip must be painted again after each change.
    InvalidateWhole(*this);
}
