/*
 * Supplies the caption drawing that skin painters share; both helpers end in one centred
 * DrawTextRestoring call.
 */
#include "controls/buttons/AbstractButtonPainter.h"

#include "core/DrawHelpers.h"

AbstractButtonPainter::AbstractButtonPainter()
{
}

AbstractButtonPainter::AbstractButtonPainter(const AbstractButtonPainter&)
{
}

AbstractButtonPainter& AbstractButtonPainter::operator=(const AbstractButtonPainter&)
{
    return *this;
}

AbstractButtonPainter::~AbstractButtonPainter()
{
}

void AbstractButtonPainter::drawText(CDC& dc, const RECT& rect, COLORREF color, const CString& text)
{
    DrawTextRestoring(dc, rect, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, color, CLR_NONE);
}

void AbstractButtonPainter::drawDownText(CDC& dc, const RECT& rect, COLORREF color, const CString& text)
{
    // Only left and top move, so the centre shifts by half of 2: in a width of 80, from 40 to 41.
    CRect moved(rect.left + 2, rect.top + 2, rect.right, rect.bottom);
    drawText(dc, moved, color, text);
}
