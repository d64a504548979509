// AbstractResizeBoxPainter  the drawing operation a skin supplies for a
//                           skinned size box
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractResizeBoxPainter
{
public:
    AbstractResizeBoxPainter();
    AbstractResizeBoxPainter(const AbstractResizeBoxPainter& other);
    AbstractResizeBoxPainter& operator=(const AbstractResizeBoxPainter& other);
    virtual ~AbstractResizeBoxPainter();

    // The whole box.
    virtual void Draw(CDC& dc, const RECT& rect) = 0;
};
