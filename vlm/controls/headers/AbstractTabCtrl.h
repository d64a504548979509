// AbstractTabCtrl  a tab control that paints itself through a painter,
//                  double-buffered: strip, page, every tab, the selected tab
//                  (the control's current selection) on top, and the focus
//                  mark inside it while the control has the keyboard focus.
//                  The tab under the mouse is hot through the platform's
//                  highlight state (TCM_HIGHLIGHTITEM).
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "controls/headers/AbstractTabPainter.h"
#include "core/HoverTracker.h"

class AFX_EXT_CLASS AbstractTabCtrl : public CTabCtrl
{
    DECLARE_DYNAMIC(AbstractTabCtrl)
public:
    AbstractTabCtrl();
    virtual ~AbstractTabCtrl();

    // The painter; not owned. Nothing is drawn without one.
    void SetPainter(AbstractTabPainter* painter);

    virtual void PreSubclassWindow();

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

protected:
    // The rectangle of the focus mark: the item rectangle inset by 1.
    virtual void getFocusRect(const RECT& itemRect, RECT& focusRect);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    AbstractTabPainter* m_painter;
    int m_hotIndex;     // the tab this control highlighted as hot, or -1
    HoverTracker m_tracker;

private:
    CString getItemText(int nItem);
    void drawBackGround(CDC& dc, const RECT& clientRect);
    // The complete picture of the client area.
    void drawAll(CDC& dc, const CRect& client);
    // Takes the hot highlight off its tab.
    void clearHot();
};
