// VellumDialog2  the skin's dialog with a white band along the bottom of the
//                client area (VellumDialogPainter2), repainted while the
//                dialog is resized.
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

    DECLARE_MESSAGE_MAP()

    VellumDialogPainter2 m_dialogPainter2;

private:
    // Invalidates the band and the line above it.
    void invalidateBand();
};
