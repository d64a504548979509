// AbstractResizeBox  behaviour of a skinned size box (a scroll-bar window
//                    with SBS_SIZEBOX or SBS_SIZEGRIP): its painting is one
//                    painter call, double-buffered; sizing stays with the
//                    platform
#pragma once

#include <afxwin.h>

#include "controls/headers/AbstractResizeBoxPainter.h"

class AFX_EXT_CLASS AbstractResizeBox : public CScrollBar
{
    DECLARE_DYNAMIC(AbstractResizeBox)
public:
    AbstractResizeBox();
    virtual ~AbstractResizeBox();

protected:
    void SetPainter(AbstractResizeBoxPainter* painter);

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

    AbstractResizeBoxPainter* m_painter;

private:
    void drawAll(CDC& dc, const CRect& clientRect);
};
