// AbstractSpinButtonPainter  the drawing operations a skin supplies for a
//                            skinned spin button: one button per call
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractSpinButtonPainter
{
public:
    AbstractSpinButtonPainter();
    AbstractSpinButtonPainter(const AbstractSpinButtonPainter& other);
    AbstractSpinButtonPainter& operator=(const AbstractSpinButtonPainter& other);
    virtual ~AbstractSpinButtonPainter();

    virtual void DrawUpButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    virtual void DrawDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    virtual void DrawLeftButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    virtual void DrawRightButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
};
