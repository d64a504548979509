// AbstractHeaderCtrl  behaviour of a skinned header control: tracks the item
//                     under the mouse and the pressed item, and paints every
//                     item and the filler through its painter, double-buffered
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "core/HoverTracker.h"

class AbstractHeaderPainter;

class AFX_EXT_CLASS AbstractHeaderCtrl : public CHeaderCtrl
{
public:
    AbstractHeaderCtrl();
    virtual ~AbstractHeaderCtrl();

    void SetPainter(AbstractHeaderPainter* painter);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    AbstractHeaderPainter* m_painter;
    int m_hotIndex;
    int m_pressedIndex;
    bool m_pressed;

private:
    HoverTracker m_tracker;

    static const int NOITEM_INDEX;

    UINT getFormat(int fmt);
    void drawImpl(CDC& dc, const RECT& rect);
    void drawAll(CDC& dc, const CRect& client);
    int hitTest(CPoint point);
    int hitTest(CPoint point, UINT* pFlags);
    void invalidate();
};
