// VellumPropertyPage  the skin's property page: the grey client of the
//                     skinned dialogs, static controls on the same grey with
//                     black text.
#pragma once

#include "frames/AbstractPropertyPage.h"
#include "frames/VellumDialogPainter.h"

class AFX_EXT_CLASS VellumPropertyPage : public AbstractPropertyPage
{
    DECLARE_DYNAMIC(VellumPropertyPage)
public:
    explicit VellumPropertyPage(UINT nIDTemplate);
    virtual ~VellumPropertyPage();

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

protected:
    DECLARE_MESSAGE_MAP()

    VellumDialogPainter m_dialogPainter;
    CBrush m_staticBrush;   // the face grey behind static controls
};
