/*
 * Draws the frame look and keeps no state between calls.
 */
#include "controls/static/VellumGroupBoxPainter2.h"

#include "core/DrawHelpers.h"

VellumGroupBoxPainter2::VellumGroupBoxPainter2()
{
}

VellumGroupBoxPainter2::VellumGroupBoxPainter2(const VellumGroupBoxPainter2& other)
    : AbstractGroupBoxPainter(other)
{
}

VellumGroupBoxPainter2& VellumGroupBoxPainter2::operator=(const VellumGroupBoxPainter2&)
{
    return *this;
}

VellumGroupBoxPainter2::~VellumGroupBoxPainter2()
{
}

void VellumGroupBoxPainter2::DrawBackGround(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, SkinPalette::FACE);
}

void VellumGroupBoxPainter2::DrawLine(CDC& dc, const RECT& rect)
{
    DrawOutline(dc, rect, SkinPalette::FRAME);
}

void VellumGroupBoxPainter2::DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT alignment)
{
    // The patch wipes out the stretch of the frame's top edge behind the caption, so DrawLine must
    // have run before; in the other order the edge would cross the text.
    dc.FillSolidRect(&rect, SkinPalette::FACE);
    DrawTextRestoring(dc, rect, text, alignment | DT_CENTER, CLR_NONE, CLR_NONE);
}
