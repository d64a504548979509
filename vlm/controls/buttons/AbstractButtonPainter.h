// AbstractButtonPainter  the drawing operations a skin supplies for a
//                        skinned push button (AbstractButton)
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
