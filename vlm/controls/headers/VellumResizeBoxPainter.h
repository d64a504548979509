// VellumResizeBoxPainter  the skin's size box: the dialog colour with the
//                         grip glyph in the bottom-right corner
#pragma once

#include "controls/headers/AbstractResizeBoxPainter.h"

class AFX_EXT_CLASS VellumResizeBoxPainter : public AbstractResizeBoxPainter
{
public:
    VellumResizeBoxPainter();
    VellumResizeBoxPainter(const VellumResizeBoxPainter& other);
    VellumResizeBoxPainter& operator=(const VellumResizeBoxPainter& other);
    virtual ~VellumResizeBoxPainter();

    virtual void Draw(CDC& dc, const RECT& rect);

    enum { GRIP_ID = 13095 };   // 14 x 14
};
