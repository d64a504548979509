/*
 * Connects the push button to its painter and routes window messages to handlers inherited through
 * AbstractButton.
 */
#include "controls/buttons/VellumButton.h"

BEGIN_MESSAGE_MAP(VellumButton, AbstractButton)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_ENABLE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

VellumButton::VellumButton()
{
    SetPainter(&m_buttonPainter);
}

VellumButton::~VellumButton()
{
}

void VellumButton::getFocusRect(const RECT& clientRect, RECT& focusRect)
{
    // A client area of 80 x 24 puts the outline at 2, 2, 78, 22.
    focusRect = clientRect;
    ::InflateRect(&focusRect, -2, -2);
}
