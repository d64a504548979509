/*
 * Draws each push-button look as a nine-part bitmap frame with a caption on top. The face methods
 * differ only in the bitmap set, text colour and caption offset they hand to drawFace, which does
 * the drawing; the focus outline is a separate call.
 */
#include "controls/buttons/VellumButtonPainter.h"

#include "core/DrawHelpers.h"

VellumButtonPainter::VellumButtonPainter()
{
}

VellumButtonPainter::VellumButtonPainter(const VellumButtonPainter& other)
    : AbstractButtonPainter(other)
{
}

VellumButtonPainter& VellumButtonPainter::operator=(const VellumButtonPainter&)
{
    return *this;
}

VellumButtonPainter::~VellumButtonPainter()
{
}

void VellumButtonPainter::drawFace(CDC& dc, const RECT& rect, UINT firstId, COLORREF textColor,
                                   const CString& text, bool down)
{
    // The frame goes first because it would otherwise cover the caption. The sets lie nine ids
    // apart: normal takes 13059 to 13067, and hot starts at 13068.
    DrawNinePart(dc, rect, firstId);
    if (down)
        drawDownText(dc, rect, textColor, text);
    else
        drawText(dc, rect, textColor, text);
}

void VellumButtonPainter::DrawNormal(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, NORMAL_SET, SkinPalette::TEXT, text, false);
}

void VellumButtonPainter::DrawDown(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, DOWN_SET, SkinPalette::WHITE, text, true);
}

void VellumButtonPainter::DrawHot(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, HOT_SET, SkinPalette::TEXT, text, false);
}

void VellumButtonPainter::DrawDisable(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, DISABLE_SET, SkinPalette::DISABLED_TEXT, text, false);
}

void VellumButtonPainter::DrawFocus(CDC& dc, const RECT& rect)
{
    DrawFocusOutline(dc, rect);
}
