// AbstractButton         behaviour of a skinned push button (hot, pressed,
//                        owner-drawn, double-buffered painting)
// AbstractButtonPainter  the drawing operations a skin supplies for it
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractButtonPainter
{
public:
    AbstractButtonPainter();
    AbstractButtonPainter(const AbstractButtonPainter& other);
    AbstractButtonPainter& operator=(const AbstractButtonPainter& other);
    virtual ~AbstractButtonPainter();

    // Complete faces, caption included.
    virtual void DrawNormal(CDC& dc, const RECT& rect, const CString& text) = 0;
    virtual void DrawDown(CDC& dc, const RECT& rect, const CString& text) = 0;
    virtual void DrawHot(CDC& dc, const RECT& rect, const CString& text) = 0;
    virtual void DrawDisable(CDC& dc, const RECT& rect, const CString& text) = 0;
    // The focus mark, drawn over the face.
    virtual void DrawFocus(CDC& dc, const RECT& rect) = 0;

protected:
    // The caption centred on one line, transparent, in the given colour.
    void drawText(CDC& dc, const RECT& rect, COLORREF color, const CString& text);
    // The same, one pixel right and down.
    void drawDownText(CDC& dc, const RECT& rect, COLORREF color, const CString& text);
};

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

    DECLARE_MESSAGE_MAP()

    bool m_hot;
    bool m_pressed;
    AbstractButtonPainter* m_painter;

private:
    void drawImpl(CDC& dc, const RECT& rect);
    void drawImpl(CDC& dc, const RECT& rect, DRAWITEMSTRUCT* lpDrawItemStruct);
    void drawFocus(CDC& dc, const RECT& rect);
    void invalidate();
};
