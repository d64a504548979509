/*
 * Draws a check box in separate steps: face, symbol, caption and focus outline. The state code
 * selects the symbol bitmap through SymbolId and the caption colours through RadioCheckLook,
 * whereas face and outline do not depend on it.
 */
#include "controls/buttons/VellumCheckBoxPainter.h"

#include "controls/buttons/RadioCheckLook_p.h"
#include "core/DrawHelpers.h"

VellumCheckBoxPainter::VellumCheckBoxPainter()
{
}

VellumCheckBoxPainter::VellumCheckBoxPainter(const VellumCheckBoxPainter& other)
    : AbstractRadioCheckPainter(other)
{
}

VellumCheckBoxPainter& VellumCheckBoxPainter::operator=(const VellumCheckBoxPainter&)
{
    return *this;
}

VellumCheckBoxPainter::~VellumCheckBoxPainter()
{
}

UINT VellumCheckBoxPainter::SymbolId(UINT state)
{
    // Rows: unchecked, checked, indeterminate; columns: normal, pressed,
    // disabled, hot.
    static const UINT ids[12] = {
        13103, 13101, 13100, 13102,
        13099, 13041, 13040, 13098,
        13407, 13405, 13404, 13406,
    };
    // The index is row times 4 plus column: code 6 is checked and disabled and gives 13040. Codes
    // from 12 up must not reach the table; they give 0, for which no symbol is drawn.
    return state < 12 ? ids[state] : 0;
}

COLORREF VellumCheckBoxPainter::getTextColor(UINT state)
{
    return RadioCheckLook::TextColor(state);
}

COLORREF VellumCheckBoxPainter::getBKColor(UINT state)
{
    return RadioCheckLook::BackColor(state);
}

void VellumCheckBoxPainter::DrawBackGround(CDC& dc, const RECT& rect, UINT)
{
    RadioCheckLook::DrawFace(dc, rect);
}

void VellumCheckBoxPainter::DrawSymbol(CDC& dc, const RECT& rect, UINT state)
{
    RadioCheckLook::DrawSymbol(dc, rect, SymbolId(state));
}

void VellumCheckBoxPainter::DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, UINT state)
{
    DrawTextRestoring(dc, rect, text, format, getTextColor(state), getBKColor(state));
}

void VellumCheckBoxPainter::DrawFocus(CDC& dc, const RECT& rect)
{
    DrawFocusOutline(dc, rect);
}
