#include "controls/buttons/VellumRadioButton.h"

#include "controls/buttons/RadioCheckLook_p.h"
#include "core/BitmapDrawer.h"
#include "core/DrawHelpers.h"
#include "core/SkinBitmaps.h"

// ---- VellumRadioButtonPainter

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
    dc.FillSolidRect(&rect, RadioCheckLook::FACE);
}

void VellumRadioButtonPainter::DrawSymbol(CDC& dc, const RECT& rect, UINT state)
{
    UINT id = SymbolId(state);
    if (id != 0)
        BitmapDrawer::Draw1(dc, rect, *GetSkinBitmap(id));
}

void VellumRadioButtonPainter::DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT format, UINT state)
{
    DrawTextRestoring(dc, rect, text, format, getTextColor(state), getBKColor(state));
}

void VellumRadioButtonPainter::DrawFocus(CDC& dc, const RECT& rect)
{
    DrawFocusOutline(dc, rect);
}

// ---- VellumRadioButton

BEGIN_MESSAGE_MAP(VellumRadioButton, AbstractRadioCheckButton)
    ON_WM_ENABLE()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

VellumRadioButton::VellumRadioButton()
    : AbstractRadioCheckButton(6, 12, 12)
{
    SetPainter(&m_checkPainter);
}

VellumRadioButton::~VellumRadioButton()
{
}

void VellumRadioButton::getFocusRect(CDC& dc, const RECT& clientRect, RECT& focusRect)
{
    AbstractRadioCheckButton::getFocusRect(dc, clientRect, focusRect);
}
