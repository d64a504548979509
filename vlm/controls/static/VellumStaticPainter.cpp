/*
 * Draws static text on a flat face without keeping state; AbstractStatic calls DrawBackGround and
 * then DrawTextW for each picture.
 */
#include "controls/static/VellumStaticPainter.h"

#include "core/DrawHelpers.h"

VellumStaticPainter::VellumStaticPainter()
{
}

VellumStaticPainter::VellumStaticPainter(const VellumStaticPainter& other)
    : AbstractStaticPainter(other)
{
}

VellumStaticPainter& VellumStaticPainter::operator=(const VellumStaticPainter&)
{
    return *this;
}

VellumStaticPainter::~VellumStaticPainter()
{
}

void VellumStaticPainter::DrawBackGround(CDC& dc, const RECT& rect, bool)
{
    // The disabled flag is left unnamed because the face is the same in both states; only the text
    // colour differs.
    dc.FillSolidRect(&rect, SkinPalette::FACE);
}

void VellumStaticPainter::DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, bool disabled)
{
    // The text cells get the face colour, so no box shows around the text.
    COLORREF color = disabled ? SkinPalette::DISABLED_TEXT : SkinPalette::TEXT;
    DrawTextRestoring(dc, rect, text, format, color, SkinPalette::FACE);
}
