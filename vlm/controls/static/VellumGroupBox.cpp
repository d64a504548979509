#include "controls/static/VellumGroupBox.h"

#include "core/DrawHelpers.h"

// ---- VellumGroupBoxPainter

VellumGroupBoxPainter::VellumGroupBoxPainter()
{
}

VellumGroupBoxPainter::VellumGroupBoxPainter(const VellumGroupBoxPainter& other)
    : AbstractGroupBoxPainter(other)
{
}

VellumGroupBoxPainter& VellumGroupBoxPainter::operator=(const VellumGroupBoxPainter&)
{
    return *this;
}

VellumGroupBoxPainter::~VellumGroupBoxPainter()
{
}

void VellumGroupBoxPainter::DrawBackGround(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(&rect, RGB(215, 221, 224));
}

void VellumGroupBoxPainter::DrawLine(CDC& dc, const RECT& rect)
{
    dc.FillSolidRect(rect.left, rect.top, rect.right - rect.left, 1, RGB(116, 121, 128));
}

void VellumGroupBoxPainter::DrawTextW(CDC& dc, const RECT& rect, const CString& text, UINT alignment)
{
    DrawTextRestoring(dc, rect, text, alignment, CLR_NONE, CLR_NONE);
}

// ---- VellumGroupBox

BEGIN_MESSAGE_MAP(VellumGroupBox, AbstractGroupBox)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

VellumGroupBox::VellumGroupBox()
{
    SetPainter(&m_groupBoxPainter);
}

VellumGroupBox::~VellumGroupBox()
{
}

void VellumGroupBox::getLineRect(CDC& dc, const RECT& c, RECT& line)
{
    CString text;
    GetWindowText(text);
    CSize extent = measureText(dc, text, true);
    line = c;
    line.top = c.top + extent.cy + 4;
}

void VellumGroupBox::getTextRect(CDC& dc, const RECT& c, const CString& text, RECT& t)
{
    if (getTextFormat() != 0) {
        AbstractGroupBox::getTextRect(dc, c, text, t);
        return;
    }
    CSize extent = measureText(dc, text, false);
    ::SetRect(&t, c.left + 2, c.top, c.left + 2 + extent.cx, c.top + extent.cy);
}
