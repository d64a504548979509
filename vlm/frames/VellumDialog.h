// VellumDialog  the skin's dialog: the dialog class a host derives from in
//               place of CDialog. Frame, caption, menu bar and background
//               are drawn by its embedded VellumDialogPainter; static
//               controls get the grey background of the client area.
#pragma once

#include "frames/AbstractDialog.h"
#include "frames/VellumDialogPainter.h"

class AFX_EXT_CLASS VellumDialog : public AbstractDialog
{
public:
    VellumDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~VellumDialog();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    // Static controls: black text on the client grey, with one brush of
    // that grey, made on the first request and kept until destruction.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

    VellumDialogPainter m_dialogPainter;
    CBrush m_staticBrush;

private:
    VellumDialog(const VellumDialog&);
    VellumDialog& operator=(const VellumDialog&);
};
