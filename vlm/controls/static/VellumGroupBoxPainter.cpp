/*
 * Draws the heading look in flat colours and keeps no state; AbstractGroupBox calls DrawLine first
 * and DrawTextW after it.
 */
#include "controls/static/VellumGroupBoxPainter.h"

#include "core/DrawHelpers.h"

VellumGroupBoxPainter::VellumGroupBoxPainter()
{
}

VellumGroupBoxPainter::VellumGroupBoxPainter(const VellumGroupBoxPainter& other)
    : AbstractGroupBoxPainter(other)
{
}

VellumGroupBoxPainter& VellumGroupBoxPainter::operator=(const VellumGroupBoxPainter&)
{
    return *this;
}

VellumGroupBoxPainter::~VellumGroupBoxPainter()
{
}

void VellumGroupBoxPainter::DrawBackGround(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, SkinPalette::FACE);
}

void VellumGroupBoxPainter::DrawLine(CDC& dc, const RECT& rect)
{
    // Only the top row of the rectangle is filled; its height, which reaches down to the client's
    // bottom edge, plays no part.
    dc.FillSolidRect(rect.left, rect.top, rect.right - rect.left, 1, SkinPalette::FRAME);
}

void VellumGroupBoxPainter::DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT alignment)
{
    DrawTextRestoring(dc, rect, text, alignment, CLR_NONE, CLR_NONE);
}
