/*
 * Draws a radio button in separate steps: face, symbol, caption and focus outline. It differs from
 * the check-box painter in its symbol table; face, colours and outline come from the same shared
 * helpers, so a change there alters both controls.
 */
#include "controls/buttons/VellumRadioButtonPainter.h"

#include "controls/buttons/RadioCheckLook_p.h"
#include "core/DrawHelpers.h"

VellumRadioButtonPainter::VellumRadioButtonPainter()
{
}

VellumRadioButtonPainter::VellumRadioButtonPainter(const VellumRadioButtonPainter& other)
    : AbstractRadioCheckPainter(other)
{
}

VellumRadioButtonPainter& VellumRadioButtonPainter::operator=(const VellumRadioButtonPainter&)
{
    return *this;
}

VellumRadioButtonPainter::~VellumRadioButtonPainter()
{
}

UINT VellumRadioButtonPainter::SymbolId(UINT state)
{
    // Rows: unchecked, checked; columns: normal, pressed, disabled, hot. A
    // radio button is never indeterminate; should a code 8 to 11 come, it
    // gets the unchecked circle of the same look.
    static const UINT ids[8] = {
        13107, 13105, 13104, 13106,
        13111, 13047, 13046, 13110,
    };
    if (state >= 12)
        return 0;
    // Taking 8 off keeps the look and drops the check state: code 9 (indeterminate, pressed)
    // becomes 1 and gives 13105. The test above keeps the result within the eight entries. Only
    // the symbol is remapped; the caption colours still use the original code.
    return ids[state < 8 ? state : state - 8];
}

COLORREF VellumRadioButtonPainter::getTextColor(UINT state)
{
    return RadioCheckLook::TextColor(state);
}

COLORREF VellumRadioButtonPainter::getBKColor(UINT state)
{
    return RadioCheckLook::BackColor(state);
}

void VellumRadioButtonPainter::DrawBackGround(CDC& dc, const RECT& rect, UINT)
{
    RadioCheckLook::DrawFace(dc, rect);
}

void VellumRadioButtonPainter::DrawSymbol(CDC& dc, const RECT& rect, UINT state)
{
    RadioCheckLook::DrawSymbol(dc, rect, SymbolId(state));
}

void VellumRadioButtonPainter::DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, UINT state)
{
    DrawTextRestoring(dc, rect, text, format, getTextColor(state), getBKColor(state));
}

void VellumRadioButtonPainter::DrawFocus(CDC& dc, const RECT& rect)
{
    DrawFocusOutline(dc, rect);
}
