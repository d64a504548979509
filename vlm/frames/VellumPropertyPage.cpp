/*
 * Gives a property page the skin's painter and answers colour requests for static controls with
 * one brush kept for the page's lifetime.
 */
#include "frames/VellumPropertyPage.h"

#include "core/SkinPalette.h"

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
    m_staticBrush.CreateSolidBrush(SkinPalette::FACE);
}

VellumPropertyPage::~VellumPropertyPage()
{
    m_staticBrush.DeleteObject();
}

HBRUSH VellumPropertyPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // A static control without a device context also takes the default path, unlike in
    // VellumDialog, which returns its brush even then.
    if (nCtlColor == CTLCOLOR_STATIC && pDC != NULL) {
        pDC->SetBkColor(SkinPalette::FACE);
        pDC->SetTextColor(SkinPalette::TEXT);
        return (HBRUSH)m_staticBrush.GetSafeHandle();
    }
    return CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
}
