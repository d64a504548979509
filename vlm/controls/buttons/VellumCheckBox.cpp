/*
 * Connects the check box to its painter and symbol layout; messages that its map does not list
 * fall through to the AbstractRadioCheckButton map.
 */
#include "controls/buttons/VellumCheckBox.h"

BEGIN_MESSAGE_MAP(VellumCheckBox, AbstractRadioCheckButton)
    ON_WM_ENABLE()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

VellumCheckBox::VellumCheckBox()
    : AbstractRadioCheckButton(2, 20, 16)
{
    SetPainter(&m_checkPainter);
}

VellumCheckBox::~VellumCheckBox()
{
}

void VellumCheckBox::getFocusRect(CDC& dc, const RECT& clientRect, RECT& focusRect)
{
    AbstractRadioCheckButton::getFocusRect(dc, clientRect, focusRect);
}
