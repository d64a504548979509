// AbstractSpinButtonCtrl  behaviour of a skinned spin button (up-down
//                         control): both buttons drawn double-buffered, hot
//                         and pressed under the mouse; counting, auto-repeat
//                         and the buddy stay with the platform
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include "controls/range/AbstractSpinButtonPainter.h"
#include "core/HoverTracker.h"

class AFX_EXT_CLASS AbstractSpinButtonCtrl : public CSpinButtonCtrl
{
    DECLARE_DYNAMIC(AbstractSpinButtonCtrl)
public:
    AbstractSpinButtonCtrl();
    virtual ~AbstractSpinButtonCtrl();

    void SetPainter(AbstractSpinButtonPainter* painter);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

    AbstractSpinButtonPainter* m_painter;
    bool m_upLeftHot;           // the first button: up, or left (UDS_HORZ)
    bool m_downRightHot;        // the second button: down, or right
    bool m_upLeftPressed;
    bool m_downRightPressed;
    HoverTracker m_tracker;     // leave notifications

private:
    // The complete client picture: both buttons.
    void drawAll(CDC& dc, const CRect& clientRect);
    // The two halves of the client rectangle, split at W / 2 (UDS_HORZ) or
    // H / 2.
    void getButtonRect(const RECT& clientRect, RECT& upLeftRect, RECT& downRightRect);
    bool isStyleVertical();

    void drawUp(CDC& dc, const RECT& rect);
    void drawDown(CDC& dc, const RECT& rect);
    void drawLeft(CDC& dc, const RECT& rect);
    void drawRight(CDC& dc, const RECT& rect);
    void drawUpLeft(CDC& dc, const RECT& rect);
    void drawDownRight(CDC& dc, const RECT& rect);

    // The painter's arguments for a button with these flags: pressed only
    // while hot, hot only while not pressed, disabled only while neither.
    void getButtonState(bool hot, bool pressed, bool& disabledArg, bool& pressedArg, bool& hotArg);
};
