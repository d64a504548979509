// AbstractScrollBarPainter  the drawing operations of a skinned scroll bar.
//
// The scroll bar hook decides what is drawn where and in which state; a
// painter draws one element into the rectangle it is given, in the
// coordinates of the device context. For one bar the hook draws the shaft
// over the whole bar, then the two arrow buttons, then the thumb when the bar
// has one; the corner is drawn by itself when both bars are shown. Painters
// keep no state.
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractScrollBarPainter
{
public:
    AbstractScrollBarPainter();
    AbstractScrollBarPainter(const AbstractScrollBarPainter& other);
    AbstractScrollBarPainter& operator=(const AbstractScrollBarPainter& other);
    virtual ~AbstractScrollBarPainter();

    // Arrow buttons: the left and right ones of a horizontal bar, the up and
    // down ones of a vertical bar.
    virtual void DrawLeftButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    virtual void DrawRightButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    virtual void DrawUpButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    virtual void DrawDownButton(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    // The background of a whole bar; buttons and thumb are drawn over it.
    virtual void DrawVerticalShaft(CDC& dc, const RECT& rect, bool disabled) = 0;
    virtual void DrawHorizontalShaft(CDC& dc, const RECT& rect, bool disabled) = 0;
    virtual void DrawVerticalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    virtual void DrawHorizontalThumb(CDC& dc, const RECT& rect, bool disabled, bool pressed, bool hot) = 0;
    // The square where the two bars meet.
    virtual void DrawScrollBarCorner(CDC& dc, const RECT& rect, bool disabled) = 0;
};
