/*
 * Provides the non-abstract part of the painter interface; copying transfers nothing because the
 * base declares no data members, and a disabled button falls back to the skin's normal drawing of
 * it.
 */
#include "frames/AbstractDialogPainter.h"

AbstractDialogPainter::AbstractDialogPainter()
{
}

AbstractDialogPainter::AbstractDialogPainter(const AbstractDialogPainter&)
{
}

AbstractDialogPainter& AbstractDialogPainter::operator=(const AbstractDialogPainter&)
{
    return *this;
}

AbstractDialogPainter::~AbstractDialogPainter()
{
}

void AbstractDialogPainter::DrawDisabledButton(CDC& dc, const RECT& rect, UINT button, bool active)
{
    // Pressed and hot are both false, so a disabled button never reacts to the mouse; a value
    // outside these five draws nothing.
    switch (button) {
    case DFCS_CAPTIONCLOSE:
        DrawCloseButton(dc, rect, false, false, active);
        break;
    case DFCS_CAPTIONMIN:
        DrawMinButton(dc, rect, false, false, active);
        break;
    case DFCS_CAPTIONMAX:
        DrawMaxButton(dc, rect, false, false, active);
        break;
    case DFCS_CAPTIONRESTORE:
        DrawRestoreButton(dc, rect, false, false, active);
        break;
    case DFCS_CAPTIONHELP:
        DrawHelpButton(dc, rect, false, false, active);
        break;
    }
}
