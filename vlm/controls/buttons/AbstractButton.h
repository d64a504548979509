// AbstractButton  behaviour of a skinned push button (hot, pressed,
//                 owner-drawn, painted through the shared paint cycle); its
//                 painter interface is AbstractButtonPainter
#pragma once

#include <afxwin.h>

#include "controls/buttons/AbstractButtonPainter.h"
#include "core/HoverTracker.h"

class AFX_EXT_CLASS AbstractButton : public CButton
{
public:
    AbstractButton();
    virtual ~AbstractButton();

    void SetPainter(AbstractButtonPainter* painter);

    virtual void PreSubclassWindow();
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnPaint();

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The rectangle handed to DrawFocus: the client rectangle inset by 4.
    virtual void getFocusRect(const RECT& clientRect, RECT& focusRect);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    bool m_hot;
    bool m_pressed;
    AbstractButtonPainter* m_painter;

private:
    friend class AbstractButtonPicture;

    // The face of the look flags, caption in the window's font.
    void drawFace(CDC& dc, const RECT& rect, UINT lookFlags);
    // The face from the hot and pressed state (paint and print).
    void drawImpl(CDC& dc, const RECT& rect);
    // The face of an owner-draw request.
    void drawImpl(CDC& dc, const RECT& rect, DRAWITEMSTRUCT* lpDrawItemStruct);
    void drawFocus(CDC& dc, const RECT& rect);
    // The look flags of an owner-draw request.
    UINT ownerDrawFlags(const DRAWITEMSTRUCT& item, const RECT& rect);
    // Takes the pressed state from the platform's BST_PUSHED; a press that
    // ended leaves the hot state only while the pointer is over the button.
    void followPushedState();
    // The dialog manager's codes: an owner-drawn button answers DLGC_BUTTON
    // alone, a push button also its default or non-default code.
    LRESULT dialogCode(WPARAM wParam, LPARAM lParam);
    // BM_SETSTYLE: the push-button types set the default state and keep the
    // button owner-drawn.
    LRESULT setButtonStyle(WPARAM wParam, LPARAM lParam);

    HoverTracker m_tracker;
    bool m_defaultButton;   // BS_DEFPUSHBUTTON for the dialog manager
};
