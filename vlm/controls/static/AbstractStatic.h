// AbstractStatic         behaviour of skinned static text: text format from
//                        the styles, double-buffered painting
// AbstractStaticPainter  the drawing operations a skin supplies for it
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractStaticPainter
{
public:
    AbstractStaticPainter();
    AbstractStaticPainter(const AbstractStaticPainter& other);
    AbstractStaticPainter& operator=(const AbstractStaticPainter& other);
    virtual ~AbstractStaticPainter();

    virtual void DrawBackGround(CDC& dc, const RECT& rect, bool disabled) = 0;
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, bool disabled) = 0;
};

class AFX_EXT_CLASS AbstractStatic : public CStatic
{
    DECLARE_DYNAMIC(AbstractStatic)
public:
    AbstractStatic();
    virtual ~AbstractStatic();

    void SetPainter(AbstractStaticPainter* painter);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnEnable(BOOL bEnable);

protected:
    // The font the text is drawn in: the parent window's.
    virtual CFont* getFont();

    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysColorChange();

    DECLARE_MESSAGE_MAP()

    AbstractStaticPainter* m_painter;

private:
    UINT getTextFormat();
};
