/*
 * Draws the same looks as the base painter from other bitmap sets and with its own disabled text
 * colour. The overrides are needed although they read like the base's: the set names are
 * enumerators bound at compile time, so the inherited methods would keep using the base's sets.
 */
#include "controls/buttons/VellumButtonPainter2.h"

#include "core/SkinPalette.h"

VellumButtonPainter2::VellumButtonPainter2()
{
}

VellumButtonPainter2::VellumButtonPainter2(const VellumButtonPainter2& other)
    : VellumButtonPainter(other)
{
}

VellumButtonPainter2& VellumButtonPainter2::operator=(const VellumButtonPainter2&)
{
    return *this;
}

VellumButtonPainter2::~VellumButtonPainter2()
{
}

void VellumButtonPainter2::DrawNormal(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, NORMAL_SET, SkinPalette::TEXT, text, false);
}

void VellumButtonPainter2::DrawDown(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, DOWN_SET, SkinPalette::WHITE, text, true);
}

void VellumButtonPainter2::DrawHot(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, HOT_SET, SkinPalette::TEXT, text, false);
}

void VellumButtonPainter2::DrawDisable(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, DISABLE_SET, SkinPalette::DISABLED_TEXT2, text, false);
}
