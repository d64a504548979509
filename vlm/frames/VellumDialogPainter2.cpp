/*
 * Paints the client area in layers: the base's grey over the whole rectangle, then the band and
 * its line on top, so the order of fills matters.
 */
#include "frames/VellumDialogPainter2.h"

#include "core/SkinPalette.h"

VellumDialogPainter2::VellumDialogPainter2()
{
}

VellumDialogPainter2::VellumDialogPainter2(const VellumDialogPainter2& other)
    : VellumDialogPainter(other)
{
}

VellumDialogPainter2& VellumDialogPainter2::operator=(const VellumDialogPainter2&)
{
    return *this;
}

VellumDialogPainter2::~VellumDialogPainter2()
{
}

void VellumDialogPainter2::DrawClient(CDC& dc, const RECT& rect)
{
    VellumDialogPainter::DrawClient(dc, rect);
    CRect band(rect.left, rect.bottom - BAND_HEIGHT, rect.right, rect.bottom);
    dc.FillSolidRect(&band, SkinPalette::WHITE);
    // With bottom at 300 the band takes rows 248 to 299 and the line row 247.
    CRect line(rect.left, rect.bottom - BAND_WITH_LINE, rect.right, rect.bottom - BAND_HEIGHT);
    dc.FillSolidRect(&line, SkinPalette::BAND_LINE);
}
