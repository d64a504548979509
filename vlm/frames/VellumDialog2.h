// VellumDialog2  the skin's dialog with a white band along the bottom of the
//                client area (VellumDialogPainter2), repainted whenever the
//                dialog is resized (by the user or by the program). Static
//                controls that lie on the band get its white background.
#pragma once

#include "frames/VellumDialog.h"
#include "frames/VellumDialogPainter2.h"

class AFX_EXT_CLASS VellumDialog2 : public VellumDialog
{
    DECLARE_DYNAMIC(VellumDialog2)
public:
    VellumDialog2(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual ~VellumDialog2();

    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg void OnSize(UINT nType, int cx, int cy);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);

    // The place of the band before a size change; the platform keeps the
    // old pixels there when the dialog grows.
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    // Static controls on the band: black on white.
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

    VellumDialogPainter2 m_dialogPainter2;

private:
    // Invalidates the band and the line above it.
    void invalidateBand();
};
