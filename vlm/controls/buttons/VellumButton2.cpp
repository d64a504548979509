/*
 * Connects the button to VellumButtonPainter2 and lists the window messages that go to inherited
 * handlers.
 */
#include "controls/buttons/VellumButton2.h"

// AbstractButton carries no run-time class of its own; CButton's is the
// nearest one.
IMPLEMENT_DYNAMIC(VellumButton2, CButton)

BEGIN_MESSAGE_MAP(VellumButton2, AbstractButton)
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

VellumButton2::VellumButton2()
{
    // The painter is a member, so it is already built when this body runs and lasts until the
    // button's own destruction.
    SetPainter(&m_buttonPainter);
}

VellumButton2::~VellumButton2()
{
}

void VellumButton2::getFocusRect(const RECT& clientRect, RECT& focusRect)
{
    focusRect = clientRect;
    ::InflateRect(&focusRect, -2, -2);
}
