// AbstractGroupBox         behaviour of a skinned group box: line or frame
//                          geometry and the caption, drawn straight onto
//                          the paint DC (the interior is never painted)
// AbstractGroupBoxPainter  the drawing operations a skin supplies for it
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractGroupBoxPainter
{
public:
    AbstractGroupBoxPainter();
    AbstractGroupBoxPainter(const AbstractGroupBoxPainter& other);
    AbstractGroupBoxPainter& operator=(const AbstractGroupBoxPainter& other);
    virtual ~AbstractGroupBoxPainter();

    virtual void DrawBackGround(CDC& dc, const RECT& rect) = 0;
    virtual void DrawLine(CDC& dc, const RECT& rect) = 0;
    // alignment: 0 left, 1 centred, 2 right (DT_LEFT, DT_CENTER, DT_RIGHT).
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT alignment) = 0;
};

class AFX_EXT_CLASS AbstractGroupBox : public CButton
{
public:
    AbstractGroupBox();
    virtual ~AbstractGroupBox();

    void SetPainter(AbstractGroupBoxPainter* painter);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // The line rectangle: the client rectangle from the middle of the
    // caption's line down.
    virtual void getLineRect(CDC& dc, const RECT& clientRect, RECT& lineRect);
    // Where the caption goes, by alignment.
    virtual void getTextRect(CDC& dc, const RECT& clientRect, const CString& text, RECT& textRect);
    // The font of the caption: the parent window's.
    virtual CFont* getFont();

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    // The alignment code from the BS_LEFT/BS_CENTER/BS_RIGHT bits.
    UINT getTextFormat();
    // Width and height of the text in the caption's font; the height of
    // "R" stands in for an empty text when emptyAsR is true.
    CSize measureText(CDC& dc, const CString& text, bool emptyAsR);

    DECLARE_MESSAGE_MAP()

    AbstractGroupBoxPainter* m_painter;
};
