// AbstractComboBox  behaviour of a skinned combo box: the platform paints the
//                   text area, the control paints the band, the frame and the
//                   drop-down button over the rest; hover and button states
//                   are polled by timers; the open list gets a scroll bar hook
#pragma once

#include <afxwin.h>

class AbstractComboBoxPainter;
class AbstractScrollBarPaintHook;

class AFX_EXT_CLASS AbstractComboBox : public CComboBox
{
    DECLARE_DYNAMIC(AbstractComboBox)
public:
    AbstractComboBox();
    virtual ~AbstractComboBox();

    void SetPainter(AbstractComboBoxPainter* painter);

    // Timer identifiers (100 ms each) on the combo box window.
    enum {
        HOVER_TIMER = 1122,     // ends the hover state when the cursor leaves the window
        BUTTON_TIMER = 1123,    // ends the button's hot state when the cursor leaves it
        DROP_TIMER = 1124,      // feeds the cursor to the tracking while the list is open
        TIMER_PERIOD = 100
    };

protected:
    void setScrollBarPaintHook(AbstractScrollBarPaintHook* hook);
    virtual void PreSubclassWindow();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg BOOL OnCloseup();
    afx_msg BOOL OnDropdownReflect();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg LRESULT OnComboLBox(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();

    // Notification handlers for hosts that route CBN_DROPDOWN, CBN_SETFOCUS
    // and CBN_KILLFOCUS to them.
    afx_msg void OnDropdown();
    afx_msg void OnSetfocus();
    afx_msg void OnKillfocus();

    DECLARE_MESSAGE_MAP()

    bool m_pressed;
    bool m_hover;
    bool m_buttonHot;
    bool m_buttonTimerOn;
    bool m_hoverTimerOn;
    bool m_dropTimerOn;
    AbstractComboBoxPainter* m_painter;
    AbstractScrollBarPaintHook* m_listHook;
    CWnd m_listBox;

private:
    void drawAll(CDC& dc, const CRect& client);
    void keepOffEdit();
    void drawComboBox();
    void drawComboBox(CDC& dc, const CRect& client, bool clipTextArea);
    void drawComboBkgd(CDC& dc, const RECT& rect, bool disabled);
    void drawComboEdge(CDC& dc, const RECT& rect, bool disabled);
    void drawComboButton(CDC& dc, const RECT& rect, bool disabled, bool pressed);
    void getTextArea(const CRect& client, CRect& textArea);
    void trackPointer(CPoint point);
    void attachList(HWND hList);
    void releaseList();
};
