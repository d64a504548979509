// AbstractGroupBoxPainter  the drawing operations a skin supplies for a
//                          skinned group box (AbstractGroupBox)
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
