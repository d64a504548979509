/*
 * Connects the radio button to its painter and symbol layout; the mapped messages go to the
 * handlers declared in AbstractRadioCheckButton, which knows the painter only by its abstract
 * interface.
 */
#include "controls/buttons/VellumRadioButton.h"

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
