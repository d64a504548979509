// VellumPropertySheet  the skin's property sheet: an AbstractPropertySheet
//                      painted by the embedded VellumDialogPainter whose push
//                      buttons become VellumButton and whose tab strip becomes
//                      a VellumTabCtrl once the sheet is initialised.
#pragma once

#include "frames/AbstractPropertySheet.h"
#include "frames/VellumDialogPainter.h"

class AFX_EXT_CLASS VellumPropertySheet : public AbstractPropertySheet
{
    DECLARE_DYNAMIC(VellumPropertySheet)
public:
    VellumPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    VellumPropertySheet(const wchar_t* pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    virtual ~VellumPropertySheet();

    virtual BOOL OnInitDialog();

protected:
    DECLARE_MESSAGE_MAP()

    VellumDialogPainter m_dialogPainter;
};
