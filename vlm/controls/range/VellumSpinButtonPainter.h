// VellumSpinButtonPainter  the skin's spin buttons: a framed box without the
//                          edge where the two buttons meet, and a centred
//                          arrow, in the normal, hot, pressed and disabled
//                          looks
#pragma once

#include "controls/range/AbstractSpinButtonPainter.h"

class AFX_EXT_CLASS VellumSpinButtonPainter : public AbstractSpinButtonPainter
{
public:
    VellumSpinButtonPainter();
    VellumSpinButtonPainter(const VellumSpinButtonPainter& other);
    VellumSpinButtonPainter& operator=(const VellumSpinButtonPainter& other);
    virtual ~VellumSpinButtonPainter();

    virtual void DrawUpButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawLeftButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);
    virtual void DrawRightButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot);

    enum Direction { UP, DOWN, LEFT, RIGHT };

protected:
    // The box of the look chosen by the flags (disabled before hot before
    // pressed) and the arrow of that look, kept inside the rectangle.
    void drawButton(CDC& dc, const RECT& rect, Direction direction, bool disabled, bool pressed, bool hot);
};
