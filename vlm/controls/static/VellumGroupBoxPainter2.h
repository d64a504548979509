// VellumGroupBoxPainter2  a classic group frame: a grey rectangle whose top
//                         edge runs through the caption, the caption on a
//                         patch of the face colour
#pragma once

#include "controls/static/AbstractGroupBoxPainter.h"

class AFX_EXT_CLASS VellumGroupBoxPainter2 : public AbstractGroupBoxPainter
{
public:
    VellumGroupBoxPainter2();
    VellumGroupBoxPainter2(const VellumGroupBoxPainter2& other);
    VellumGroupBoxPainter2& operator=(const VellumGroupBoxPainter2& other);
    virtual ~VellumGroupBoxPainter2();

    virtual void DrawBackGround(CDC& dc, const RECT& rect);
    virtual void DrawLine(CDC& dc, const RECT& rect);
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT alignment);
};
