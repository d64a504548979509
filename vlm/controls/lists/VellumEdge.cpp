#include "controls/lists/VellumEdge.h"

IMPLEMENT_DYNAMIC(VellumEdge, CStatic)

BEGIN_MESSAGE_MAP(VellumEdge, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

VellumEdge::VellumEdge()
{
}

VellumEdge::~VellumEdge()
{
}

COLORREF VellumEdge::LineColor(bool enabled)
{
    return enabled ? RGB(116, 121, 128) : RGB(195, 201, 205);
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
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const COLORREF old = dc.GetBkColor();
    dc.FillSolidRect(&client, LineColor(IsWindowEnabled() != FALSE));
    dc.SetBkColor(old);
}
