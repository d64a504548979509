// AbstractStaticPainter  the drawing operations a skin supplies for skinned
//                        static text (AbstractStatic)
#pragma once

#include <afxwin.h>

class AFX_EXT_CLASS AbstractStaticPainter
{
public:
    AbstractStaticPainter();
    AbstractStaticPainter(const AbstractStaticPainter& other);
    AbstractStaticPainter& operator=(const AbstractStaticPainter& other);
    virtual ~AbstractStaticPainter();

    virtual void DrawBackGround(CDC& dc, const RECT& rect, bool disabled) = 0;
    virtual void DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, bool disabled) = 0;
};
