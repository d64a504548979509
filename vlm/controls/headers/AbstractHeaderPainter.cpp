/*
 * Places header text for derived painters: drawDownText shifts the rectangle, then passes it to
 * drawText, which insets it and draws. The class has no fields, so copying carries nothing over.
 */
#include "controls/headers/AbstractHeaderPainter.h"

#include "core/DrawHelpers.h"

AbstractHeaderPainter::AbstractHeaderPainter()
{
}

AbstractHeaderPainter::AbstractHeaderPainter(const AbstractHeaderPainter&)
{
}

AbstractHeaderPainter& AbstractHeaderPainter::operator=(const AbstractHeaderPainter&)
{
    return *this;
}

AbstractHeaderPainter::~AbstractHeaderPainter()
{
}

void AbstractHeaderPainter::drawText(CDC& dc, const RECT& rect, COLORREF color, const CString& text,
                                     UINT format)
{
    CRect inner(rect.left + 6, rect.top, rect.right - 6, rect.bottom);
    DrawTextRestoring(dc, inner, text, format, color, CLR_NONE);
}

void AbstractHeaderPainter::drawDownText(CDC& dc, const RECT& rect, COLORREF color, const CString& text,
                                         UINT format)
{
    // Only the left and top edges move: an item from 0 to 100 gives text from 8 to 94.
    CRect moved(rect.left + 2, rect.top + 2, rect.right, rect.bottom);
    drawText(dc, moved, color, text, format);
}
