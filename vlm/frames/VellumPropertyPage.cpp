#include "frames/VellumPropertyPage.h"

namespace {

const COLORREF FACE = RGB(215, 221, 224);
const COLORREF TEXT = RGB(0, 0, 0);

}  // namespace

IMPLEMENT_DYNAMIC(VellumPropertyPage, AbstractPropertyPage)

BEGIN_MESSAGE_MAP(VellumPropertyPage, AbstractPropertyPage)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

VellumPropertyPage::VellumPropertyPage(UINT nIDTemplate)
    : AbstractPropertyPage(nIDTemplate)
{
    SetPainter(&m_dialogPainter);
    m_staticBrush.CreateSolidBrush(FACE);
}

VellumPropertyPage::~VellumPropertyPage()
{
    m_staticBrush.DeleteObject();
}

HBRUSH VellumPropertyPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_STATIC && pDC != NULL) {
        pDC->SetBkColor(FACE);
        pDC->SetTextColor(TEXT);
        return (HBRUSH)m_staticBrush.GetSafeHandle();
    }
    return CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
}
