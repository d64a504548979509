// AbstractSliderCtrl  behaviour of a skinned slider (trackbar): background,
//                     channel, thumb and focus frame drawn double-buffered,
//                     the thumb hot and pressed under the mouse; the value
//                     (dragging, paging, keyboard) stays with the platform
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "controls/range/AbstractSliderPainter.h"
#include "core/HoverTracker.h"

class AFX_EXT_CLASS AbstractSliderCtrl : public CSliderCtrl
{
    DECLARE_DYNAMIC(AbstractSliderCtrl)
public:
    AbstractSliderCtrl();
    virtual ~AbstractSliderCtrl();

    void SetPainter(AbstractSliderPainter* painter);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseHover(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);

protected:
    // The rectangle handed to DrawFocus: the client rectangle inset by 2.
    virtual void getFocusRect(const RECT& clientRect, RECT& focusRect);

    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnCaptureChanged(CWnd* pWnd);

    DECLARE_MESSAGE_MAP()

    AbstractSliderPainter* m_painter;
    bool m_thumbHot;
    bool m_thumbPressed;
    HoverTracker m_tracker;     // leave, and hover after 10 ms

private:
    bool isVertical() const;
    // The thumb as TBM_GETTHUMBRECT reports it; false for a slider without
    // a thumb (TBS_NOTHUMB).
    bool getThumbRect(RECT& thumbRect);
    bool isInThumb(CPoint point);

    // The complete client picture: background, channel, thumb, focus.
    void drawAll(CDC& dc, const CRect& clientRect);
    void drawBackGround(CDC& dc, const RECT& clientRect);
    void drawChannel(CDC& dc);
    void drawThumb(CDC& dc);
};
