// AbstractProgressPainter  the drawing operations a skin supplies for a
//                          skinned progress bar
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractProgressPainter
{
public:
    AbstractProgressPainter();
    AbstractProgressPainter(const AbstractProgressPainter& other);
    AbstractProgressPainter& operator=(const AbstractProgressPainter& other);
    virtual ~AbstractProgressPainter();

    // The whole client rectangle, before anything else.
    virtual void DrawBackGround(CDC& dc, const RECT& rect) = 0;
    virtual void DrawVerticalFillCell(CDC& dc, const RECT& rect) = 0;
    virtual void DrawVerticalNormalCell(CDC& dc, const RECT& rect) = 0;
    // The filled part of a continuous bar.
    virtual void DrawVerticalSmoothBar(CDC& dc, const RECT& rect) = 0;
    virtual void DrawHorizontalFillCell(CDC& dc, const RECT& rect) = 0;
    virtual void DrawHorizontalNormalCell(CDC& dc, const RECT& rect) = 0;
    virtual void DrawHorizontalSmoothBar(CDC& dc, const RECT& rect) = 0;
    // The whole window rectangle, in the non-client area.
    virtual void DrawEdge(CDC& dc, const RECT& rect) = 0;
};
