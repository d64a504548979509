#include "frames/VellumDialog.h"

#include <afxpriv.h>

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
    // m_staticBrush deletes the last brush handed out.
}

void VellumDialog::DoDataExchange(CDataExchange*)
{
}

HBRUSH VellumDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_STATIC)
        return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);

    const COLORREF clientGrey = RGB(215, 221, 224);
    m_staticBrush.DeleteObject();
    if (pDC != NULL) {
        pDC->SetBkColor(clientGrey);
        pDC->SetTextColor(RGB(0, 0, 0));
    }
    m_staticBrush.CreateSolidBrush(clientGrey);
    return (HBRUSH)m_staticBrush.GetSafeHandle();
}
