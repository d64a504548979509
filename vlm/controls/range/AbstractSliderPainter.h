// AbstractSliderPainter  the drawing operations a skin supplies for a skinned
//                        slider, one set per orientation
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractSliderPainter
{
public:
    AbstractSliderPainter();
    AbstractSliderPainter(const AbstractSliderPainter& other);
    AbstractSliderPainter& operator=(const AbstractSliderPainter& other);
    virtual ~AbstractSliderPainter();

    // disabled: the control window is disabled.
    virtual void DrawVerticalBackGround(CDC& dc, const RECT& rect, bool disabled) = 0;
    virtual void DrawVerticalChannel(CDC& dc, const RECT& rect, bool disabled) = 0;
    virtual void DrawVerticalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    virtual void DrawHorizontalBackGround(CDC& dc, const RECT& rect, bool disabled) = 0;
    virtual void DrawHorizontalChannel(CDC& dc, const RECT& rect, bool disabled) = 0;
    virtual void DrawHorizontalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    virtual void DrawFocus(CDC& dc, const RECT& rect) = 0;
};
