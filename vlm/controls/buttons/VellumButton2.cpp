#include "controls/buttons/VellumButton2.h"

// ---- VellumButtonPainter2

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
    drawFace(dc, rect, NORMAL_SET, RGB(0, 0, 0), text, false);
}

void VellumButtonPainter2::DrawDown(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, DOWN_SET, RGB(255, 255, 255), text, true);
}

void VellumButtonPainter2::DrawHot(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, HOT_SET, RGB(0, 0, 0), text, false);
}

void VellumButtonPainter2::DrawDisable(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, DISABLE_SET, RGB(204, 204, 204), text, false);
}

// ---- VellumButton2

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
