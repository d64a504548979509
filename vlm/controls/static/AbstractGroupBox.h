// AbstractGroupBox         behaviour of a skinned group box: line or frame
//                          geometry and the caption, drawn straight onto
//                          the paint DC (the interior is never painted);
//                          its painter interface is AbstractGroupBoxPainter
#pragma once

#include <afxwin.h>

#include "controls/static/AbstractGroupBoxPainter.h"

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
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);

    // The alignment code from the BS_LEFT/BS_CENTER/BS_RIGHT bits.
    UINT getTextFormat();
    // Width and height of the text in the caption's font; the height of
    // "R" stands in for an empty text when emptyAsR is true.
    CSize measureText(CDC& dc, const CString& text, bool emptyAsR);

    DECLARE_MESSAGE_MAP()

    AbstractGroupBoxPainter* m_painter;

private:
    // The caption's rectangle in the parent's client coordinates; empty
    // without caption or parent.
    CRect captionRectInParent();
    // Line and caption, straight onto the DC.
    void drawAll(CDC& dc, const CRect& clientRect);
};
