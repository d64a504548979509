// AbstractRadioCheckButton   behaviour of skinned check boxes and radio
//                            buttons: state code, layout, painting
// AbstractRadioCheckPainter  the drawing operations a skin supplies for them
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractRadioCheckPainter
{
public:
    AbstractRadioCheckPainter();
    AbstractRadioCheckPainter(const AbstractRadioCheckPainter& other);
    AbstractRadioCheckPainter& operator=(const AbstractRadioCheckPainter& other);
    virtual ~AbstractRadioCheckPainter();

    // state is the state code: 4 x check state (0 unchecked, 1 checked,
    // 2 indeterminate) + look (0 normal, 1 pressed, 2 disabled, 3 hot).
    virtual void DrawBackGround(CDC& dc, const RECT& rect, UINT state) = 0;
    virtual void DrawSymbol(CDC& dc, const RECT& rect, UINT state) = 0;
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, UINT state) = 0;
    virtual void DrawFocus(CDC& dc, const RECT& rect) = 0;
};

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
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);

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
    void getTextRect(CDC& dc, const RECT& clientRect, RECT& textRect);
    UINT getTextFormat();
    static UINT measureFormat(UINT format);
    void drawText(CDC& dc, const RECT& clientRect);
    void drawFocus(CDC& dc, const RECT& clientRect);
    void invalidate();
};
