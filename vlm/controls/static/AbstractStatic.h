// AbstractStatic         behaviour of skinned static text: text format from
//                        the styles, painting through the shared paint cycle
#pragma once

#include <afxwin.h>

#include "controls/static/AbstractStaticPainter.h"

class AFX_EXT_CLASS AbstractStatic : public CStatic
{
    DECLARE_DYNAMIC(AbstractStatic)
public:
    AbstractStatic();
    virtual ~AbstractStatic();

    void SetPainter(AbstractStaticPainter* painter);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnEnable(BOOL bEnable);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The font the text is drawn in: the parent window's.
    virtual CFont* getFont();

    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    AbstractStaticPainter* m_painter;

private:
    // The kinds that show their window text (left, centred, right, simple,
    // left without wrapping).
    bool isTextKind();
    UINT getTextFormat();
    // The complete picture: face and text.
    void drawAll(CDC& dc, const CRect& clientRect);
};
