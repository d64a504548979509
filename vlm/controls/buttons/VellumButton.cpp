#include "controls/buttons/VellumButton.h"

#include "core/DrawHelpers.h"

// ---- VellumButtonPainter

VellumButtonPainter::VellumButtonPainter()
{
}

VellumButtonPainter::VellumButtonPainter(const VellumButtonPainter& other)
    : AbstractButtonPainter(other)
{
}

VellumButtonPainter& VellumButtonPainter::operator=(const VellumButtonPainter&)
{
    return *this;
}

VellumButtonPainter::~VellumButtonPainter()
{
}

void VellumButtonPainter::drawFace(CDC& dc, const RECT& rect, UINT firstId, COLORREF textColor,
                                   const CString& text, bool down)
{
    DrawNinePart(dc, rect, firstId);
    if (down)
        drawDownText(dc, rect, textColor, text);
    else
        drawText(dc, rect, textColor, text);
}

void VellumButtonPainter::DrawNormal(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, NORMAL_SET, RGB(0, 0, 0), text, false);
}

void VellumButtonPainter::DrawDown(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, DOWN_SET, RGB(255, 255, 255), text, true);
}

void VellumButtonPainter::DrawHot(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, HOT_SET, RGB(0, 0, 0), text, false);
}

void VellumButtonPainter::DrawDisable(CDC& dc, const RECT& rect, const CString& text)
{
    drawFace(dc, rect, DISABLE_SET, RGB(172, 177, 179), text, false);
}

void VellumButtonPainter::DrawFocus(CDC& dc, const RECT& rect)
{
    DrawFocusOutline(dc, rect);
}

// ---- VellumButton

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
    focusRect = clientRect;
    ::InflateRect(&focusRect, -2, -2);
}
