// VellumGroupBoxPainter  a heading: the caption on top, a grey line across
//                        the width 4 pixels below it
#pragma once

#include "controls/static/AbstractGroupBoxPainter.h"

class AFX_EXT_CLASS VellumGroupBoxPainter : public AbstractGroupBoxPainter
{
public:
    VellumGroupBoxPainter();
    VellumGroupBoxPainter(const VellumGroupBoxPainter& other);
    VellumGroupBoxPainter& operator=(const VellumGroupBoxPainter& other);
    virtual ~VellumGroupBoxPainter();

    virtual void DrawBackGround(CDC& dc, const RECT& rect);
    virtual void DrawLine(CDC& dc, const RECT& rect);
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT alignment);
};
