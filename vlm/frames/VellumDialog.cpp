/*
 * Draws a dialog in the skin by giving the base class an embedded painter and colouring static
 * controls itself; the other mapped messages go to inherited handlers.
 */
#include "frames/VellumDialog.h"

#include <afxpriv.h>

#include "core/SkinPalette.h"

BEGIN_MESSAGE_MAP(VellumDialog, AbstractDialog)
    ON_WM_CTLCOLOR()
    ON_WM_NCPAINT()
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_NCACTIVATE()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

VellumDialog::VellumDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : AbstractDialog(nIDTemplate, pParentWnd)
{
    SetPainter(&m_dialogPainter);
}

VellumDialog::~VellumDialog()
{
    // m_staticBrush deletes its brush.
}

void VellumDialog::DoDataExchange(CDataExchange*)
{
}

HBRUSH VellumDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Requests for edits, list boxes and the dialog itself go on to CWnd.
    if (nCtlColor != CTLCOLOR_STATIC)
        return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);

    if (pDC != NULL) {
        pDC->SetBkColor(SkinPalette::FACE);
        pDC->SetTextColor(SkinPalette::TEXT);
    }
    // One brush for every request, made on the first.
    if (m_staticBrush.GetSafeHandle() == NULL)
        m_staticBrush.CreateSolidBrush(SkinPalette::FACE);
    // The member keeps ownership of the brush, so whoever receives the handle must not delete it.
    return (HBRUSH)m_staticBrush.GetSafeHandle();
}
