/*
 * Gives concrete menu painters their shared text and glyph steps, passing both on to the drawing
 * functions of MenuGlyph.
 */
#include "menus/AbstractMenuPainter.h"

#include "menus/MenuGlyph.h"

AbstractMenuPainter::AbstractMenuPainter()
{
}

AbstractMenuPainter::AbstractMenuPainter(const AbstractMenuPainter&)
{
}

AbstractMenuPainter& AbstractMenuPainter::operator=(const AbstractMenuPainter&)
{
    return *this;
}

AbstractMenuPainter::~AbstractMenuPainter()
{
}

void AbstractMenuPainter::drawText(CDC& dc, const RECT& rect, const CString& text, DRAWTEXTPARAMS& params,
                                   COLORREF color)
{
    CRect moved(rect);
    // Leaves room for a mark at the left: with a check width of 15, a left edge of 0 becomes 15.
    moved.left += ::GetSystemMetrics(SM_CXMENUCHECK);
    DrawMenuText(dc, moved, text, DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER, params, color);
}

void AbstractMenuPainter::drawSymbol(CDC& dc, const RECT& rect, UINT glyph, bool white)
{
    DrawMenuGlyph(dc, rect, glyph, white);
}
