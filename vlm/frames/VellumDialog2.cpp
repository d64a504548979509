/*
 * Adds a bottom band to the skinned dialog. The painter handed to the base class draws it, the
 * size handlers invalidate it, and the colour handler gives static controls on it a matching
 * background.
 */
#include "frames/VellumDialog2.h"

#include <afxpriv.h>

#include "core/SkinPalette.h"

// The run-time class names CDialog as the base, as the skinned dialogs have
// no run-time class of their own below it.
IMPLEMENT_DYNAMIC(VellumDialog2, CDialog)

BEGIN_MESSAGE_MAP(VellumDialog2, VellumDialog)
    ON_WM_CTLCOLOR()
    ON_WM_NCPAINT()
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_NCACTIVATE()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_WM_SIZING()
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

VellumDialog2::VellumDialog2(UINT nIDTemplate, CWnd* pParentWnd)
    : VellumDialog(nIDTemplate, pParentWnd)
{
    SetPainter(&m_dialogPainter2);
}

VellumDialog2::~VellumDialog2()
{
}

void VellumDialog2::DoDataExchange(CDataExchange*)
{
}

void VellumDialog2::invalidateBand()
{
    CRect client;
    GetClientRect(&client);
    // In a client area 300 high, top becomes 247, so rows 247 to 299 are repainted: the line and
    // 52 band rows.
    client.top = client.bottom - VellumDialogPainter2::BAND_WITH_LINE;
    InvalidateRect(&client, TRUE);
}

void VellumDialog2::OnSizing(UINT, LPRECT)
{
    Default();
    invalidateBand();
}

void VellumDialog2::OnSize(UINT, int, int)
{
    Default();
    invalidateBand();
}

void VellumDialog2::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    Default();
    // A pure move leaves the band alone.
    if (lpwndpos != NULL && !(lpwndpos->flags & SWP_NOSIZE))
        invalidateBand();
}

HBRUSH VellumDialog2::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The base sets the text colour and the grey background first; for the band only the
    // background changes below.
    HBRUSH brush = VellumDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (nCtlColor != CTLCOLOR_STATIC || pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return brush;
    CRect client, control;
    GetClientRect(&client);
    pWnd->GetWindowRect(&control);
    ScreenToClient(&control);
    // The top edge alone decides: with a client height of 300, a control at 248 gets white, one at
    // 247 stays grey.
    if (control.top < client.bottom - VellumDialogPainter2::BAND_HEIGHT)
        return brush;
    if (pDC != NULL)
        pDC->SetBkColor(SkinPalette::WHITE);
    return (HBRUSH)::GetStockObject(WHITE_BRUSH);
}
