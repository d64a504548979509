// AbstractRadioCheckButton  behaviour of skinned check boxes and radio
//                           buttons: state code, layout, painting through the
//                           shared paint cycle; its painter interface is
//                           AbstractRadioCheckPainter
#pragma once

#include <afxwin.h>

#include "controls/buttons/AbstractRadioCheckPainter.h"
#include "core/HoverTracker.h"

class AFX_EXT_CLASS AbstractRadioCheckButton : public CButton
{
public:
    // Looks combined into the state code.
    enum {
        LOOK_NORMAL = 0,
        LOOK_PRESSED = 1,
        LOOK_DISABLED = 2,
        LOOK_HOT = 3
    };

    AbstractRadioCheckButton(int symbolMargin, int symbolWidth, int symbolHeight);
    virtual ~AbstractRadioCheckButton();

    void SetPainter(AbstractRadioCheckPainter* painter);

    // Creates the window and gives it the parent's font.
    using CButton::Create;
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The focus rectangle around the caption; focusRect holds a copy of the
    // client rectangle on entry.
    virtual void getFocusRect(CDC& dc, const RECT& clientRect, RECT& focusRect);

    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    AbstractRadioCheckPainter* m_painter;
    int m_symbolMargin;
    int m_symbolWidth;
    int m_symbolHeight;
    bool m_pressed;
    bool m_hot;

private:
    UINT getState();
    void getSymbolRect(const RECT& clientRect, RECT& symbolRect);
    void getTextRect(CDC& dc, const RECT& clientRect, const CString& text, UINT format, RECT& textRect);
    UINT getTextFormat();
    static UINT measureFormat(UINT format);
    // The caption in the look of the state code.
    void drawText(CDC& dc, const RECT& clientRect, UINT state);
    void drawFocus(CDC& dc, const RECT& clientRect);
    // The complete picture: face, symbol, caption and focus mark.
    void drawAll(CDC& dc, const CRect& clientRect);

    HoverTracker m_tracker;
};
